// The tracking tooltips of the calendar and its list: one tool on the owner, placed and
// shown by the caller, never in the pointer's way.
#ifndef MIRT_CALENDAR_BASE_TRACKING_TIP_H
#define MIRT_CALENDAR_BASE_TRACKING_TIP_H

#include <windows.h>
#include <commctrl.h>

namespace mirt {

// The owner's one tool, in the version-2 size every comctl32 version takes.
TTTOOLINFOW TrackingTool(HWND owner);

// A topmost tip on `owner` with its tool added and lines wrapped at `maxWidth` pixels (a
// multi-line tip needs a maximum); the pointer passes through it. Null when it cannot be made.
HWND CreateTrackingTip(HWND owner, HINSTANCE instance, int maxWidth);

}  // namespace mirt

#endif
