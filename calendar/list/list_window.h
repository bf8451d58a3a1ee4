// The schedule list window: its own thread, the window of class "Quib" and its procedure.
#ifndef MIRT_CALENDAR_LIST_LIST_WINDOW_H
#define MIRT_CALENDAR_LIST_LIST_WINDOW_H

#include <windows.h>

namespace mirt {

// Thread body: creates the list window and runs its message loop until WM_QUIT.
unsigned __stdcall ListThreadMain(void* unused);
HWND CreateListWindow();
// Starts the list thread with the runtime's thread start and keeps its handle in
// AppGlobals.listThread; nothing when this process's list window is open or on its way.
void StartListThread();
// Publishes the selected date and has an open list window follow it; with open nonzero
// also brings the list window forward or starts it.
void ShowListWindow(int open);
// The reminder scan of the calendar: opens the list window when the range holds an entry.
void RunCalendarReminderScan();

}  // namespace mirt

#endif
