// Failure boxes: the family's text with the system's reason.
#include "family/win32/failure_box.h"

#include "family/win32/wide_text.h"

namespace mirt {

// Turns an error code into the system's message without trailing line ends and spaces, which
// ShowFailureBox puts below the family's own text; a code 5000 without a message would give
// "(5000)".
std::wstring SystemErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  // No arguments are passed for placeholders such as %1, so inserts must be ignored. The system
  // allocates the buffer and stores its address in `buffer`, hence the cast.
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

void ShowFailureBox(HWND owner, const std::string& sjisText, unsigned long systemError) {
  std::wstring text = WideFromSjis(sjisText);
  if (systemError != 0) text += L"\r\n" + SystemErrorText(systemError);
  MessageBeep(MB_ICONHAND);
  MessageBoxW(owner, text.c_str(), nullptr, MB_OK | MB_ICONHAND);
}

}  // namespace mirt
