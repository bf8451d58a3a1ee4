// Holidays and day classes: the holiday table in the shared Dat section, lookups with
// equinox and substitute holidays, and the user's per-year day-off overrides.
#ifndef MIRT_HOLIDAYS_HOLIDAYS_H
#define MIRT_HOLIDAYS_HOLIDAYS_H

#include <string>

#include "engine/mirtcore.h"
#include "family/sections_layout.h"

namespace mirt {

enum HolidayKind {
  HOLIDAY_NONE = 0,
  HOLIDAY_FIXED = 1,
  HOLIDAY_VERNAL = 2,
  HOLIDAY_AUTUMNAL = 3,
  HOLIDAY_SUBSTITUTE = 4
};

enum DayClass {
  DAY_WEEKDAY = 0,
  DAY_SUNDAY = 1,
  DAY_SATURDAY = 2,
  DAY_HOLIDAY = 3,
  DAY_SUBSTITUTE = 4
};

// Loads a Holiday.Dat file into the table. Returns 1 when the file was read, 0 when it
// could not be opened (the table is then left as it was).
int LoadHolidays(const char* holidayFile, DatSection& dat);

// Holiday kind 0..3 of the date's day, month and year; nameOut (24 bytes, may be null)
// receives the record's name, or "" when nothing matches.
int FindHoliday(const DatSection& dat, const DateRecord* date, char* nameOut);

// Holiday kind 0..4, substitute holidays included. isMonday is 1 exactly for a Monday
// (a flag, or the date's weekday number); it decides the substitute rule of dates before
// 2007. From 2007 the first non-holiday after a Sunday holiday is a substitute holiday,
// and from 1985-12-27 a day between two holidays is 国民の休日 (kind 1).
int ClassifyHoliday(const DatSection& dat, const DateRecord* date, char* nameOut, int isMonday);

// Day class of a date from its holiday kind and weekday.
int DayClassOf(const DatSection& dat, const DateRecord* date, int isMonday);

bool IsDayOff(int dayClass, char override);
int EffectiveDayClass(int dayClass, char override);

// Day-off overrides of one year: 12 rows of 31 '0'/'1' characters, a newline and a NUL.
struct DayOffTable {
  int year = 0;
  char rows[12][40] = {};
  char At(int month, int day) const { return rows[month - 1][day - 1]; }
};

// dayOffStem + four-digit year + ".cal"
std::string DayOffFileName(const char* dayOffStem, int year);

// Fills the table for the year from its file; '0' for every day without a file.
void LoadDayOffOverrides(const char* dayOffStem, int year, DayOffTable& table);

// Flips the override of one day of the table's year and saves the year's file through a
// new file that replaces the old one. Returns true when the file was written; on failure
// the old file stays as it was (the table keeps the change until it is reloaded).
bool ToggleDayOffInFile(const char* dayOffStem, int month, int day, DayOffTable& table);

}  // namespace mirt

#endif
