// The family's one message box.
#include "family/win32/tell_user.h"

#include "family/box_lines.h"
#include "family/win32/family_text.h"

namespace mirt {
namespace {

// Each kind of box maps to one row here, so its icon, buttons and beep stay together.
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
  // Reached only by a value outside the enumerators, which then looks like an error.
  return {MB_ICONHAND, MB_OK, true};
}

// The title of the top-level window that owns the box, or the family's name.
std::wstring DefaultCaption(HWND owner) {
  HWND top = owner != nullptr ? GetAncestor(owner, GA_ROOTOWNER) : nullptr;
  if (top != nullptr) {
    wchar_t title[256] = L"";
    // A zero length means an untitled window or a failed call, and the family's name stands in.
    // Longer titles are cut to 255 characters.
    if (GetWindowTextW(top, title, 256) > 0) return title;
  }
  return L"Mirt95";
}

}  // namespace

int TellUser(HWND owner, BoxKind kind, const BoxMessage& text, const BoxOptions& options) {
  const KindLook look = LookOf(kind);
  std::wstring message = BreakLongRuns(text.id != 0 ? LoadText(text.id) : text.text);
  if (options.systemError != 0) {
    const std::wstring reason = SystemErrorText(options.systemError);
    const std::wstring number = L"(" + std::to_wstring(options.systemError) + L")";
    message += L"\r\n" + reason;
    // When the reason is already just the number, as in "(5)", it is not repeated as "(5) (5)".
    if (reason != number) message += L" " + number;
  }
  // The beep comes first because MessageBoxW returns only once the box is closed.
  if (look.beep) MessageBeep(look.icon);
  // MB_OK is itself 0, so passing it for a Question still gives Yes and No.
  const UINT buttons = options.buttons != 0 ? options.buttons : look.buttons;
  const std::wstring caption = options.caption.empty() ? DefaultCaption(owner) : options.caption;
  return MessageBoxW(owner, message.c_str(), caption.c_str(),
                     buttons | look.icon | options.defaultButton);
}

}  // namespace mirt
