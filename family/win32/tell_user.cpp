// The family's one message box.
#include "family/win32/tell_user.h"

#include "family/win32/family_text.h"

namespace mirt {
namespace {

// Turns a kind, a text and options into one MessageBoxW call. LookOf supplies the defaults for the
// kind, SystemErrorText adds the reason for a failure, and DefaultCaption fills in a caption the
// caller left empty. Nothing is kept between calls.
struct KindLook {
  UINT icon;
  UINT buttons;
  bool beep;
};

KindLook LookOf(BoxKind kind) {
  switch (kind) {
    case BoxKind::Information: return {MB_ICONINFORMATION, MB_OK, false};
    case BoxKind::Warning: return {MB_ICONEXCLAMATION, MB_OK, true};
    case BoxKind::Error: return {MB_ICONHAND, MB_OK, true};
    case BoxKind::Question: return {MB_ICONQUESTION, MB_YESNO, false};
  }
  // Reached only by a value outside the enum, which is shown as an error.
  return {MB_ICONHAND, MB_OK, true};
}

// The title of the top-level window that owns the box, or the family's name.
std::wstring DefaultCaption(HWND owner) {
  // GA_ROOTOWNER climbs parents and owners alike, so a dialog yields the title of the main window
  // behind it.
  HWND top = owner != nullptr ? GetAncestor(owner, GA_ROOTOWNER) : nullptr;
  if (top != nullptr) {
    wchar_t title[256] = L"";
    if (GetWindowTextW(top, title, 256) > 0) return title;
  }
  return L"Mirt95";
}

}  // namespace

std::wstring SystemErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  // The system allocates the text and stores its address through the cast pointer, hence the
  // LocalFree below. Inserts such as %1 stay as they are, since no arguments are passed.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length != 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
    text.pop_back();
  if (text.empty()) text = L"(" + std::to_wstring(code) + L")";
  return text;
}

int TellUser(HWND owner, BoxKind kind, const BoxMessage& text, const BoxOptions& options) {
  const KindLook look = LookOf(kind);
  std::wstring message = text.id != 0 ? LoadText(text.id) : text.text;
  if (options.systemError != 0) {
    const std::wstring reason = SystemErrorText(options.systemError);
    const std::wstring number = L"(" + std::to_wstring(options.systemError) + L")";
    message += L"\r\n" + reason;
    // For a code without words the reason is already "(code)"; the comparison avoids printing it
    // twice.
    if (reason != number) message += L" " + number;
  }
  if (look.beep) MessageBeep(look.icon);
  // MB_OK is 0 as well, so options cannot ask for a lone OK on a Question.
  const UINT buttons = options.buttons != 0 ? options.buttons : look.buttons;
  const std::wstring caption = options.caption.empty() ? DefaultCaption(owner) : options.caption;
  return MessageBoxW(owner, message.c_str(), caption.c_str(),
                     buttons | look.icon | options.defaultButton);
}

}  // namespace mirt
