// The refresh broadcast after a day-off toggle: a reload for every calendar window and a
// refresh for the list window, posted so that no other process is waited for.
#include "family/win32/broadcast_refresh.h"

#include "family/win32/family_messages.h"
#include "family/win32/window_class.h"

namespace mirt {

BOOL CALLBACK BroadcastRefreshProc(HWND window, LPARAM) {
  const WindowClassName name(window);
  if (name.Is(kCalendarClass)) {
    PostMessageA(window, WM_CALENDAR_RELOAD, 0, 0);
  } else if (name.Is(kListClass)) {
    PostMessageA(window, WM_LIST_REFRESH, 0, 0);
  }
  return TRUE;
}

}  // namespace mirt
