// The window procedure of the calendar window (class "Mirt"): each message goes to one
// named handler with its parameters cracked.
#ifndef MIRT_CALENDAR_WINDOW_CALENDAR_WNDPROC_H
#define MIRT_CALENDAR_WINDOW_CALENDAR_WNDPROC_H

#include <windows.h>

namespace mirt {

LRESULT CALLBACK CalendarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace mirt

#endif
