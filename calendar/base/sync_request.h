// The request for a sync now (the system menu's command), posted to every calendar of the
// family: the one that syncs for the family runs it, the others let it pass.
#ifndef MIRT_CALENDAR_BASE_SYNC_REQUEST_H
#define MIRT_CALENDAR_BASE_SYNC_REQUEST_H

#include <windows.h>

namespace mirt {

constexpr UINT WM_SYNC_NOW_REQUEST = WM_APP + 0x340;

// Posts WM_SYNC_NOW_REQUEST to every calendar window of the desktop.
void RequestSyncNow();

}  // namespace mirt

#endif
