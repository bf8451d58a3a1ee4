// The message box that refuses a path too long for its slot.
#include "family/win32/show_path_refusal.h"

#include "family/path_refusal.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"

namespace mirt {

void ShowPathRefusal(HWND owner, bool programTooLong, const std::vector<std::string>& keys,
                     int localeFlag) {
  if (!programTooLong && keys.empty()) return;
  TellUser(owner, BoxKind::Error, WideFromSjis(BuildPathRefusalText(programTooLong, keys, localeFlag)));
}

}  // namespace mirt
