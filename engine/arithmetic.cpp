// Date arithmetic of the engine: weekdays, differences, day and month steps, validity.
#include "engine/date_serial.h"
#include "engine/mirtcore.h"

using namespace mirt;

extern "C" {

int WeekdayOf(int year, int month, int day) { return WeekdayFromDays(SerialOf(year, month, day)); }

int DaysBetween(const DateRecord* a, const DateRecord* b) {
  if (a == nullptr || b == nullptr) return 0;
  // Positive when a is the later date, negative when b is.
  return ClampToInt32(SerialOf(*a) - SerialOf(*b));
}

int AddDaysToDate(int offset, int* year, int* month, int* day) {
  if (year == nullptr || month == nullptr || day == nullptr) return 0;
  // Going through the day count carries over month and year ends, and a negative offset steps
  // back.
  CivilDate c = CivilFromDays(SerialOf(*year, *month, *day) + offset);
  *year = c.year;
  *month = c.month;
  *day = c.day;
  return 1;
}

int GetDaysInMonth(int month, int year) { return DaysInMonth(year, month); }

void StepToPreviousDay(DateRecord* date) {
  if (date == nullptr) return;
  FillCivil(*date, SerialOf(*date) - 1);
  // The offset from today is stored, not derived, so it must move with the date.
  date->daysFromToday -= 1;
}

void StepToNextMonth(int* year, int* month) {
  if (year == nullptr || month == nullptr) return;
  // December becomes 13 here, then wraps to January of the next year.
  if (++*month > 12) {
    *month = 1;
    ++*year;
  }
}

void StepToPreviousMonth(int* year, int* month) {
  if (year == nullptr || month == nullptr) return;
  if (--*month < 1) {
    *month = 12;
    --*year;
  }
}

int CheckDate(int year, int month, int day) {
  // The month comes first because DaysInMonth below needs one in 1..12.
  if (month < 1 || month > 12) return DATE_BAD_MONTH;
  if (day < 1 || day > DaysInMonth(year, month)) return DATE_BAD_DAY;
  // Range checks follow the existence checks, so April 31 of 10000 gives DATE_BAD_DAY.
  if (year > 9999) return DATE_AFTER_RANGE;
  if (year < 1582) return DATE_YEAR_BEFORE;
  if (year == 1582 && month < 10) return DATE_MONTH_BEFORE;
  // 1582-10-15 is the first date accepted.
  if (year == 1582 && month == 10 && day < 15) return DATE_DAY_BEFORE;
  return DATE_VALID;
}

// The substitute-holiday law took effect in April 1973.
int IsSubstituteHolidayInForce(int year, int month) {
  return year > 1973 || (year == 1973 && month >= 4) ? 1 : 0;
}

}  // extern "C"
