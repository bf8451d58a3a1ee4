// The holiday table in the shared Dat section: loaded from a Holiday.Dat file, and the
// table's holiday of a date.
#ifndef MIRT_HOLIDAYS_HOLIDAY_TABLE_H
#define MIRT_HOLIDAYS_HOLIDAY_TABLE_H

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

// Loads a Holiday.Dat file into the table. Returns 1 when the file was read, 0 when it
// could not be opened (the table is then left as it was).
int LoadHolidays(const char* holidayFile, DatSection& dat);

// Holiday kind 0..3 of the date's day, month and year; nameOut (24 bytes, may be null)
// receives the record's name, or "" when nothing matches.
int FindHoliday(const DatSection& dat, const DateRecord* date, char* nameOut);

}  // namespace mirt

#endif
