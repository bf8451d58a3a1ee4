// After the month on screen changed: the marks of the new month, the weekday header cells
// when the weekday moved, the caption, status, title and whole grid, then the published
// date for the list window.
#ifndef MIRT_CALENDAR_COMMANDS_MONTH_REFRESH_H
#define MIRT_CALENDAR_COMMANDS_MONTH_REFRESH_H

#include <windows.h>

namespace mirt {

void RefreshWholeMonth(HWND window, HWND statusBar, int newWeekday, int oldWeekday);

}  // namespace mirt

#endif
