// Making a date the calendar's selected one as a test's starting point: the engine's
// selected date, the month's marks and the caption, without any repaint or publishing.
#ifndef MIRT_TESTS_SUPPORT_ARRANGE_DATE_H
#define MIRT_TESTS_SUPPORT_ARRANGE_DATE_H

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/window_texts.h"
#include "engine/mirtcore.h"
#include "schedule/day_marks.h"

namespace mirt::test {

// False when the engine refuses the date.
inline bool SelectArrangedDate(int year, int month, int day) {
  DateRecord date{day, month, year, 0, 0, 0};
  date.daysFromToday = DaysBetween(&date, &Globals().views.day->today);
  if (SetSelectedDate(&date) != 1) return false;
  RefreshDayMarks(Globals().views, Calendar().grid);
  BuildMonthCaptionText();
  return true;
}

}  // namespace mirt::test

#endif
