// Window enumeration that tells every calendar and the list window to rebuild, used after
// the day-off toggle.
#ifndef MIRT_FAMILY_WIN32_BROADCAST_REFRESH_H
#define MIRT_FAMILY_WIN32_BROADCAST_REFRESH_H

#include <windows.h>

namespace mirt {

// For EnumWindows (parameter not used): posts WM_CALENDAR_RELOAD with no flags to every
// window of class "Mirt" and WM_LIST_REFRESH to every window of class "Quib". Always goes on.
BOOL CALLBACK BroadcastRefreshProc(HWND window, LPARAM unused);

}  // namespace mirt

#endif
