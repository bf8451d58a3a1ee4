// The selected date of the process: reading it, setting it, and selecting within the
// month or the week.
#include "engine/selected_date.h"


#include "engine/base/local_clock.h"
#include "engine/date_serial.h"
#include "engine/mirtcore.h"

namespace mirt {

namespace {

std::int64_t LocalToday() {
  const LocalDate now = LocalDateNow();
  return DaysFromCivil(now.year, now.month, now.day);
}

CivilDate Selected() { return CivilFromDays(EngineSelection().selected); }

}  // namespace

// The state is built once, on the first call, with the selection and today both set from the local
// clock. The returned reference is live, so a write through it skips the range check that
// SelectSerial makes.
SelectedDateState& EngineSelection() {
  static SelectedDateState state = [] {
    std::int64_t today = LocalToday();
    // A clock outside the calendar's range falls back to its first day, so the selection starts in
    // range.
    if (!IsInRange(today)) today = kFirstDay;
    return SelectedDateState{today, today};
  }();
  return state;
}

// A refused day count leaves the old selection in place, so callers can simply report failure.
bool SelectSerial(std::int64_t serial) {
  if (!IsInRange(serial)) return false;
  EngineSelection().selected = serial;
  return true;
}

std::int64_t SerialMonthsAway(std::int64_t serial, int months) {
  CivilDate c = CivilFromDays(serial);
  // Works from day 1 of the target month, relying on SerialOf to carry a month outside 1..12 into
  // the year: January with months -1 passes month 0, meaning December before. From 31 January one
  // month on, the day is cut to 28 or 29. The result is not range-checked here.
  std::int64_t first = SerialOf(c.year, static_cast<std::int64_t>(c.month) + months, 1);
  CivilDate target = CivilFromDays(first);
  int day = c.day <= DaysInMonth(target.year, target.month) ? c.day
                                                             : DaysInMonth(target.year, target.month);
  return first + day - 1;
}

}  // namespace mirt

using namespace mirt;

extern "C" {

void GetSelectedDate(DateRecord* out) {
  if (out == nullptr) return;
  const SelectedDateState& s = EngineSelection();
  FillCivil(*out, s.selected);
  out->daysFromToday = ClampToInt32(s.selected - s.today);
  out->spare = 0;
}

int GetSelectedDay(void) { return Selected().day; }
int GetSelectedMonth(void) { return Selected().month; }
int GetSelectedYear(void) { return Selected().year; }
int GetSelectedWeekday(void) { return WeekdayFromDays(EngineSelection().selected); }

int GetSelectedEraYear(int* eraOut) {
  CivilDate c = Selected();
  return GetEraYearOf(c.year, c.month, c.day, eraOut);
}

int SetSelectedDate(const DateRecord* date) {
  if (date == nullptr || !IsExistingDate(date->year, date->month, date->day)) return 0;
  const std::int64_t serial = SerialOf(*date);
  if (!SelectSerial(serial)) return 0;
  // Today is derived from the record: 10 May with daysFromToday 3 makes today 7 May. It is written
  // only after the selection succeeds, so a refused date changes neither value.
  EngineSelection().today = serial - date->daysFromToday;
  return 1;
}

int SelectStoredToday(const void* daySection) {
  if (daySection == nullptr) return 0;
  const auto* today = static_cast<const DateRecord*>(daySection);
  if (!IsExistingDate(today->year, today->month, today->day)) return 0;
  const std::int64_t serial = SerialOf(*today);
  if (!SelectSerial(serial)) return 0;
  EngineSelection().today = serial;
  return 1;
}

int SelectDayInMonth(int day) {
  CivilDate c = Selected();
  // In October 1582 days 1 to 14 pass this test and are refused by SelectSerial instead.
  if (day < 1 || day > DaysInMonth(c.year, c.month)) return 0;
  if (!SelectSerial(DaysFromCivil(c.year, c.month, day))) return 0;
  return c.day;
}

int SelectWeekdayOfWeek(int weekday, int mondayFirst, int allowOtherMonth) {
  if (weekday < 0 || weekday > 6) return -1;
  const std::int64_t current = EngineSelection().selected;
  const int oldWeekday = WeekdayFromDays(current);
  // Column of a weekday in the displayed week. With Monday first, Monday (1) becomes 0 and Sunday
  // (0) becomes 6. From a Wednesday, choosing Sunday therefore moves 3 days back in a Sunday-first
  // week and 4 days forward in a Monday-first one.
  auto column = [mondayFirst](int w) { return mondayFirst ? (w + 6) % 7 : w; };
  const std::int64_t target = current + column(weekday) - column(oldWeekday);
  // Comparing month numbers alone is enough, since the target is at most six days away.
  if (!allowOtherMonth && CivilFromDays(target).month != CivilFromDays(current).month) return -1;
  if (!SelectSerial(target)) return -1;
  return oldWeekday;
}

int IsSelectedDay(int day) { return Selected().day == day ? 1 : 0; }

int IsSelectedWeekday(int weekday) { return GetSelectedWeekday() == weekday ? 1 : 0; }

int MatchesSelectedDate(const DateRecord* date) {
  if (date == nullptr) return 0;
  CivilDate c = Selected();
  return date->day == c.day && date->month == c.month && date->year == c.year ? 1 : 0;
}

}  // extern "C"
