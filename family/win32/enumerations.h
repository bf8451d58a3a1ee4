// Window enumerations over the family: closing it, telling every calendar that today
// changed, and hiding or showing the list window and the editors.
#ifndef MIRT_FAMILY_WIN32_ENUMERATIONS_H
#define MIRT_FAMILY_WIN32_ENUMERATIONS_H

#include <windows.h>

namespace mirt {

// WM_CLOSE to every "Mirt", "Pelk" and "Dovn" window but `spare` (the closing program's
// own window, passed as the enumeration's parameter).
BOOL CALLBACK CloseFamilyProc(HWND window, LPARAM spare);
// WM_CALENDAR_TODAY to every "Mirt" window.
BOOL CALLBACK BroadcastTodayProc(HWND window, LPARAM unused);
// show 1 shows, 0 hides every "Quib", "Dovn" and "Pelk" window.
BOOL CALLBACK ShowHideFamilyProc(HWND window, LPARAM show);

}  // namespace mirt

#endif
