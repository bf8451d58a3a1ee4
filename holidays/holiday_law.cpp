// Holidays that follow from the table by the law: substitute holidays (the Monday rule
// until 2006, the first free day after a Sunday holiday from 2007) and the citizens'
// holiday between two holidays (from 1985-12-27), and the day class of a date.
#include "holidays/holiday_law.h"

#include <cstring>

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"
#include "holidays/holiday_table.h"

namespace mirt {

namespace {

constexpr auto kSubstituteName = Sjis(u8"振替休日");
constexpr auto kCitizensHolidayName = Sjis(u8"国民の休日");

constexpr int kNameSize = 24;

bool IsOnOrAfter(const DateRecord& date, int year, int month, int day) {
  if (date.year != year) return date.year > year;
  if (date.month != month) return date.month > month;
  return date.day >= day;
}

bool IsRealDate(const DateRecord& date) {
  return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
         date.day <= GetDaysInMonth(date.month, date.year);
}

DateRecord DayAfter(const DateRecord& date) {
  DateRecord next = date;
  AddDaysToDate(1, &next.year, &next.month, &next.day);
  next.weekday = WeekdayOf(next.year, next.month, next.day);
  return next;
}

bool IsTableHoliday(const DatSection& dat, const DateRecord& date) {
  return FindHoliday(dat, &date, nullptr) != HOLIDAY_NONE;
}

// Until 2006: a Monday after a Sunday holiday. isMonday is the caller's word for it.
bool IsMondaySubstitute(const DatSection& dat, const DateRecord& date, int isMonday) {
  if (isMonday != 1) return false;
  DateRecord sunday = date;
  StepToPreviousDay(&sunday);
  return IsTableHoliday(dat, sunday) && IsSubstituteHolidayInForce(sunday.year, sunday.month);
}

// From 2007: the first day after a Sunday holiday that is no holiday itself. Walking back
// over holidays reaches a Sunday within seven days, so the walk is short.
bool IsFirstFreeDayAfterSundayHoliday(const DatSection& dat, const DateRecord& date) {
  DateRecord day = date;
  for (int step = 0; step < 7; ++step) {
    StepToPreviousDay(&day);
    if (!IsTableHoliday(dat, day)) return false;
    if (WeekdayOf(day.year, day.month, day.day) == 0)
      return IsSubstituteHolidayInForce(day.year, day.month) != 0;
  }
  return false;
}

// From 1985-12-27: a day between two holidays of the table.
bool IsBetweenHolidays(const DatSection& dat, const DateRecord& date) {
  DateRecord before = date;
  StepToPreviousDay(&before);
  return IsTableHoliday(dat, before) && IsTableHoliday(dat, DayAfter(date));
}

int Report(int kind, const char* name, char* nameOut) {
  if (nameOut != nullptr) CopyCut(nameOut, kNameSize, name);
  return kind;
}

}  // namespace

int ClassifyHoliday(const DatSection& dat, const DateRecord* date, char* nameOut,
                    int isMonday) {
  const int kind = FindHoliday(dat, date, nameOut);
  if (kind != HOLIDAY_NONE || date == nullptr || !IsRealDate(*date)) return kind;

  const bool newLaw = IsOnOrAfter(*date, 2007, 1, 1);
  if (newLaw ? IsFirstFreeDayAfterSundayHoliday(dat, *date)
             : IsMondaySubstitute(dat, *date, isMonday))
    return Report(HOLIDAY_SUBSTITUTE, kSubstituteName, nameOut);

  if (IsOnOrAfter(*date, 1985, 12, 27) &&
      (newLaw || WeekdayOf(date->year, date->month, date->day) != 0) &&
      IsBetweenHolidays(dat, *date))
    return Report(HOLIDAY_FIXED, kCitizensHolidayName, nameOut);
  return HOLIDAY_NONE;
}

int DayClassOf(const DatSection& dat, const DateRecord* date, int isMonday) {
  const int kind = ClassifyHoliday(dat, date, nullptr, isMonday);
  if (kind == HOLIDAY_SUBSTITUTE) return DAY_SUBSTITUTE;
  if (kind != HOLIDAY_NONE) return DAY_HOLIDAY;
  if (date == nullptr) return DAY_WEEKDAY;
  const int weekday = WeekdayOf(date->year, date->month, date->day);
  if (weekday == 0) return DAY_SUNDAY;
  if (weekday == 6) return DAY_SATURDAY;
  return DAY_WEEKDAY;
}

}  // namespace mirt
