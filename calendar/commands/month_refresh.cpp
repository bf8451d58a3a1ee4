// The refresh of a month change, shared by the steps, today and the mouse.
#include "calendar/commands/month_refresh.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/drawing/selection_repaint.h"
#include "calendar/list/list_window.h"
#include "schedule/day_marks.h"

namespace mirt {

void RefreshWholeMonth(HWND window, HWND statusBar, int newWeekday, int oldWeekday) {
  RefreshDayMarks(Globals().views, Calendar().grid);
  InvalidateSelectionChange(window, statusBar, 0, 0, newWeekday, oldWeekday);
  InvalidateWholeView(window, statusBar);
  ShowListWindow(0);
}

}  // namespace mirt
