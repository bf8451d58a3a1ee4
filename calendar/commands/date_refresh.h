// The one refresh after every change of the selected date: the grid and marks of the new
// month when the month changed, exactly the changed cells and bands, the caption, status
// text and title, then the published date for the list window.
#ifndef MIRT_CALENDAR_COMMANDS_DATE_REFRESH_H
#define MIRT_CALENDAR_COMMANDS_DATE_REFRESH_H

#include <windows.h>

#include "view/repaint_boxes.h"

namespace mirt {

// How the list window follows the change.
enum class ListFollow {
  AfterRepaint,     // publish and refresh an open list window last
  BeforeRepaint,    // the jump dialog: publish first, then repaint
  IfUnpublished,    // a press on a day: only when the published date differs
  OrReminderScan,   // a new today: refresh an open list window, else run the reminder scan
};

void RefreshAfterDateChange(HWND window, const DateChange& change,
                            ListFollow list = ListFollow::AfterRepaint);

// The full refresh of a month change: marks, the header cells of the two weekdays, the
// caption, status, title and whole grid, then the published date.
void RefreshWholeMonth(HWND window, int newWeekday, int oldWeekday,
                       ListFollow list = ListFollow::AfterRepaint);

}  // namespace mirt

#endif
