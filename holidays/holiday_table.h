// The holiday table in the shared Dat section: loaded from a Holiday.Dat file, and the
// table's holiday of a date.
#ifndef MIRT_HOLIDAYS_HOLIDAY_TABLE_H
#define MIRT_HOLIDAYS_HOLIDAY_TABLE_H

#include "engine/mirtcore.h"
#include "family/sections_layout.h"
#include "holidays/holiday_kind.h"

namespace mirt {

// Loads a Holiday.Dat file into the table. Returns 1 when the file was read, 0 when it
// could not be opened (the table is then left as it was).
int LoadHolidays(const char* holidayFile, DatSection& dat);

// Holiday kind 0..3 of the date's day, month and year; nameOut (24 bytes, may be null)
// receives the record's name, or "" when nothing matches. In the years after the table's
// last year (TableLastYear) a date no record matches is looked up in today's law.
int FindHoliday(const DatSection& dat, const DateRecord* date, char* nameOut);

// The last year the table holds 元日 for, the year through which the table stands for the
// law; 0 for a table without 元日 (no Holiday.Dat loaded), which the law never extends.
int TableLastYear(const DatSection& dat);

}  // namespace mirt

#endif
