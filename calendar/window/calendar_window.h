// The calendar window: class registration, first or later instance, creation and
// placement, the creation sequence, the message loop, and the close protocol.
#ifndef MIRT_CALENDAR_WINDOW_CALENDAR_WINDOW_H
#define MIRT_CALENDAR_WINDOW_CALENDAR_WINDOW_H

#include <windows.h>

#include "calendar/base/app_globals.h"

namespace mirt {

// programFile: where the program's settings and data live (the module's path when null;
// tests give a fixture folder). Returns the main window, or null when nothing could start.
HWND StartCalendarInstance(AppGlobals& g, WNDPROC windowProc, int showCommand,
                           const char* programFile = nullptr);
HWND CreateCalendarWindow(int showCommand, AppGlobals& g);
// WM_CREATE: the status bar, the family's state (first calendar) or fonts (later one),
// the system menu, the start date and its marks, the list, texts, options and menus.
void SetUpCalendarWindow(HWND window);
// True while this is the desktop's only calendar.
bool IsOnlyCalendar();
// Runs the thread's message loop with the status-bar cases; returns the quit code.
int RunCalendarMessageLoop();
bool CloseCalendar(HWND window);

}  // namespace mirt

#endif
