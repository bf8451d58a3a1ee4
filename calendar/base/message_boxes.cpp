// The warnings and the range errors: a string of the string table cut to the 80-byte buffer
// the calendar keeps for it, shown by the family's box.
#include "calendar/base/message_boxes.h"

#include "calendar/base/resource_text.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"

namespace mirt {
namespace {

void ShowStringBox(HWND owner, int stringId, BoxKind kind) {
  char text[80];
  LoadSjisString(stringId, text, sizeof text);
  TellUser(owner, kind, WideFromSjis(text));
}

}  // namespace

void ShowWarning(HWND owner, int stringId) { ShowStringBox(owner, stringId, BoxKind::Warning); }

void ShowRangeError(HWND owner, int stringId) { ShowStringBox(owner, stringId, BoxKind::Error); }

}  // namespace mirt
