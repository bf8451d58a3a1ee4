// Snapping the calendar's client area to whole cells, and the stored window size.
#ifndef MIRT_CALENDAR_WINDOW_SIZING_H
#define MIRT_CALENDAR_WINDOW_SIZING_H

#include <windows.h>

namespace mirt {

// A WM_SIZE of type sizeType to a client of width x height, counting the corrections in
// CalendarState.sizeRetryCount. Returns true when the size is accepted as it is.
bool ApplySizingRule(HWND window, UINT sizeType, int width, int height, int statusHeight);
BOOL ResizeToClient(HWND window, bool sizable);
void StoreWindowSize(HWND window);
// The stored outer rectangle made usable on the work area of its monitor: the month's
// smallest whole-cell size at least, the work area's largest at most, moved onto the work
// area when mostly off it or with its caption above it (FitStoredPlace).
RECT UsableStoredPlace(HWND window, const RECT& stored);

}  // namespace mirt

#endif
