// The message box that refuses a path too long for its slot.
#include "family/win32/show_path_refusal.h"

#include "family/path_refusal.h"
#include "family/win32/wide_text.h"

namespace mirt {

void ShowPathRefusal(HWND owner, bool programTooLong, const std::vector<std::string>& keys) {
  if (!programTooLong && keys.empty()) return;
  const std::wstring text = WideFromSjis(BuildPathRefusalText(programTooLong, keys));
  MessageBeep(MB_ICONHAND);
  MessageBoxW(owner, text.c_str(), L"Mirt", MB_OK | MB_ICONHAND);
}

}  // namespace mirt
