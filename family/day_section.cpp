// Today from the local clock and the published selected date.
#include "family/day_section.h"

#include "engine/mirtcore.h"

namespace mirt {

void SetTodayFromClock(DaySection& day, const LocalDate& now) {
  day.today.day = now.day;
  day.today.month = now.month;
  day.today.year = now.year;
  day.today.weekday = now.weekday;
}

void SetTodayFromClock(DaySection& day) { SetTodayFromClock(day, LocalDateNow()); }

// The weekday is not compared, as it follows from the other three fields.
bool IsTodayCurrent(const DaySection& day, const LocalDate& now) {
  return day.today.day == now.day && day.today.month == now.month && day.today.year == now.year;
}

bool IsTodayCurrent(const DaySection& day) { return IsTodayCurrent(day, LocalDateNow()); }

int GetTodayEraYear(const DaySection& day, int* era) {
  return GetEraYearOf(day.today.year, day.today.month, day.today.day, era);
}

void PublishSelectedDate(DaySection& day, const DateRecord& date) {
  // The record is copied first so that the count computed next replaces the one the caller passed
  // in. The count is measured from day.today, so today has to be set beforehand, and a later
  // change of today does not update it.
  day.selected = date;
  day.selected.daysFromToday = DaysBetween(&day.selected, &day.today);
}

}  // namespace mirt
