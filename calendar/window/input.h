// Selection by the mouse: presses, moves while captured, releases and double clicks on the
// calendar's client area.
#ifndef MIRT_CALENDAR_WINDOW_INPUT_H
#define MIRT_CALENDAR_WINDOW_INPUT_H

#include <windows.h>

namespace mirt {

// Left or right press, and every mouse move while CalendarState.mouseCaptured. pos in
// client pixels; each coordinate counts as its unsigned 16-bit word.
void HandlePointerPress(HWND window, UINT message, POINT pos);
void HandlePointerRelease(HWND window, POINT pos);
// True when handled: the default processing does not run (it does over the day grid).
bool HandleDoubleClick(HWND window, POINT pos);

}  // namespace mirt

#endif
