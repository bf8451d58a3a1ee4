// The refresh after a change of the selected date, shared by the steps, the jump, today,
// the mouse and the date watch.
#include "calendar/commands/date_refresh.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/day_tip.h"
#include "calendar/drawing/selection_repaint.h"
#include "calendar/list/list_window.h"
#include "engine/mirtcore.h"
#include "family/win32/family_messages.h"
#include "schedule/day_marks.h"

namespace mirt {

namespace {

void FollowWithList(ListFollow list) {
  switch (list) {
    case ListFollow::AfterRepaint:
    case ListFollow::BeforeRepaint:
      ShowListWindow(0);
      return;
    case ListFollow::IfUnpublished:
      // Publish once per change, also when another process published a different date.
      if (!MatchesSelectedDate(&Globals().views.day->selected)) ShowListWindow(0);
      return;
    case ListFollow::OrReminderScan:
      if (FindWindowA(kListClass, nullptr)) {
        // The list rebuilds from the published date: publish the new day first.
        ShowListWindow(0);
      } else {
        RunCalendarReminderScan();
      }
      return;
  }
}

}  // namespace

void RefreshAfterDateChange(HWND window, const DateChange& change, ListFollow list) {
  if (change.monthChanged) {
    RefreshDayMarks(Globals().views, Calendar().grid);
    RenewDayTip();  // the cell under the pointer shows another day now
  }
  if (list == ListFollow::BeforeRepaint) FollowWithList(list);
  InvalidateSelectionChange(window, change);
  if (list != ListFollow::BeforeRepaint) FollowWithList(list);
}

void RefreshWholeMonth(HWND window, int newWeekday, int oldWeekday, ListFollow list) {
  RefreshAfterDateChange(window, {true, 0, 0, newWeekday, oldWeekday}, list);
}

}  // namespace mirt
