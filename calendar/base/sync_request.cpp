// The request for a sync, posted to the family's calendars.
#include "calendar/base/sync_request.h"

#include "family/win32/family_messages.h"
#include "family/win32/window_class.h"

namespace mirt {

namespace {

BOOL CALLBACK PostToCalendar(HWND window, LPARAM) {
  if (WindowClassName(window).Is(kCalendarClass)) PostMessageW(window, WM_SYNC_NOW_REQUEST, 0, 0);
  return TRUE;
}

}  // namespace

void RequestSyncNow() { EnumWindows(PostToCalendar, 0); }

}  // namespace mirt
