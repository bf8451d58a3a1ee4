// The schedule list window: its own thread, the window of class "Quib" and its procedure.
#ifndef MIRT_LIST_WIN32_LIST_WINDOW_H
#define MIRT_LIST_WIN32_LIST_WINDOW_H

#include <windows.h>

namespace mirt {

// Thread body: creates the list window and runs its message loop until WM_QUIT.
unsigned __stdcall ListThreadMain(void* unused);
HWND CreateListWindow();
LRESULT CALLBACK ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// Starts the list thread with the runtime's thread start and keeps its handle in
// AppGlobals.listThread; nothing when this process's list window is open or on its way.
void StartListThread();
// The reminder scan of the calendar: opens the list window when the range holds an entry.
void RunCalendarReminderScan();

}  // namespace mirt

#endif
