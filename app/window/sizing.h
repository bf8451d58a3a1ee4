// Snapping the calendar's client area to whole cells, and the stored window size.
#ifndef MIRT_APP_WINDOW_SIZING_H
#define MIRT_APP_WINDOW_SIZING_H

#include <windows.h>

namespace mirt {

// Returns true when the size is accepted as it is.
bool ApplySizingRule(HWND window, WPARAM sizeType, LPARAM packedSize, int* sizeRetryCount,
                     int statusHeight);
BOOL ResizeToClient(HWND window, bool sizable);
void StoreWindowSize(HWND window);

}  // namespace mirt

#endif
