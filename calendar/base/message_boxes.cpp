// One box for the warnings and the range errors, with the icon and beep of each.
#include "calendar/base/message_boxes.h"

#include "calendar/base/resource_text.h"
#include "family/win32/wide_text.h"

namespace mirt {
namespace {

void ShowStringBox(HWND owner, int stringId, UINT icon) {
  char text[80];
  LoadSjisString(stringId, text, sizeof text);
  MessageBeep(icon);
  MessageBoxW(owner, WideFromSjis(text).c_str(), nullptr, MB_OK | icon);
}

}  // namespace

void ShowWarning(HWND owner, int stringId) { ShowStringBox(owner, stringId, MB_ICONEXCLAMATION); }

void ShowRangeError(HWND owner, int stringId) { ShowStringBox(owner, stringId, MB_ICONHAND); }

}  // namespace mirt
