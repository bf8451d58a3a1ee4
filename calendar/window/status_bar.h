// The calendar's status bar: made at creation, made anew when the settings change, and its
// height for the sizing rule and the footer.
#ifndef MIRT_CALENDAR_WINDOW_STATUS_BAR_H
#define MIRT_CALENDAR_WINDOW_STATUS_BAR_H

#include <windows.h>

namespace mirt {

// Creates the bar under `window` (sizing grip unless `siz`) and keeps it in
// AppGlobals.statusBar.
HWND CreateStatusBar(HWND window);
// Destroys the kept bar, if any, and creates and shows a new one.
void RecreateStatusBar(HWND window);
// 0 while there is no bar.
int StatusBarHeight();

}  // namespace mirt

#endif
