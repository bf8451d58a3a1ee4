// The calendar's plain message boxes: a string of the string table, no caption, after the
// beep of the box's icon.
#ifndef MIRT_CALENDAR_BASE_MESSAGE_BOXES_H
#define MIRT_CALENDAR_BASE_MESSAGE_BOXES_H

#include <windows.h>

namespace mirt {

// An exclamation box (a missing holiday file).
void ShowWarning(HWND owner, int stringId);
// A stop box (a date outside the range, a refused jump).
void ShowRangeError(HWND owner, int stringId);

}  // namespace mirt

#endif
