// Steps of the selected date by day, week, month and year, refused at the range's ends.
#include "engine/date_serial.h"
#include "engine/mirtcore.h"
#include "engine/selected_date.h"

using namespace mirt;

namespace {

CivilDate Selected() { return CivilFromDays(EngineSelection().selected); }

int MoveDays(int days) {
  if (!SelectSerial(EngineSelection().selected + days)) return 0;
  return Selected().day;
}

// A month or year step keeps the day where the target month has it and takes the last day
// otherwise; in October 1582 a day before the 15th lands on the 15th.
int MoveMonths(int months) {
  std::int64_t target = SerialMonthsAway(EngineSelection().selected, months);
  CivilDate t = CivilFromDays(target);
  if (t.year == 1582 && t.month == 10 && target < kFirstDay) target = kFirstDay;
  return SelectSerial(target) ? 1 : 0;
}

}  // namespace

extern "C" {

int CheckPrevDayLeavesMonth(void) { return Selected().day == 1 ? 1 : 0; }

int CheckNextDayLeavesMonth(void) {
  CivilDate c = Selected();
  return c.day == DaysInMonth(c.year, c.month) ? 1 : 0;
}

int CheckPrevWeekLeavesMonth(void) { return Selected().day <= 7 ? 1 : 0; }

int CheckNextWeekLeavesMonth(void) {
  CivilDate c = Selected();
  return c.day + 7 > DaysInMonth(c.year, c.month) ? 1 : 0;
}

int MovePrevDay(int) { return MoveDays(-1); }
int MoveNextDay(int) { return MoveDays(1); }
int MovePrevWeek(int) { return MoveDays(-7); }
int MoveNextWeek(int) { return MoveDays(7); }
int MovePrevMonth(void) { return MoveMonths(-1); }
int MoveNextMonth(void) { return MoveMonths(1); }
int MovePrevYear(void) { return MoveMonths(-12); }
int MoveNextYear(void) { return MoveMonths(12); }

int GetDaysInSelectedMonth(void) {
  CivilDate c = Selected();
  return DaysInMonth(c.year, c.month);
}

int GetFirstWeekday(void) {
  CivilDate c = Selected();
  return WeekdayFromDays(DaysFromCivil(c.year, c.month, 1));
}

int GetLastWeekday(void) {
  CivilDate c = Selected();
  return WeekdayFromDays(DaysFromCivil(c.year, c.month, DaysInMonth(c.year, c.month)));
}

static int FillMonthAway(DateRecord* out, int months) {
  const SelectedDateState& s = EngineSelection();
  const std::int64_t target = SerialMonthsAway(s.selected, months);
  CivilDate t = CivilFromDays(target);
  if (out) {
    FillCivil(*out, target);
    out->daysFromToday = ClampToInt32(target - s.today);
    out->spare = 0;
  }
  return DaysInMonth(t.year, t.month);
}

int GetPrevMonthDate(DateRecord* out) { return FillMonthAway(out, -1); }
int GetNextMonthDate(DateRecord* out) { return FillMonthAway(out, 1); }

}  // extern "C"
