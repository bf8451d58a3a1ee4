// The holiday law over the table: equinox, substitute and in-between holidays, and the
// day class of a date.
#ifndef MIRT_HOLIDAYS_HOLIDAY_LAW_H
#define MIRT_HOLIDAYS_HOLIDAY_LAW_H

#include "engine/mirtcore.h"
#include "family/sections_layout.h"
#include "holidays/holiday_table.h"

namespace mirt {

enum DayClass {
  DAY_WEEKDAY = 0,
  DAY_SUNDAY = 1,
  DAY_SATURDAY = 2,
  DAY_HOLIDAY = 3,
  DAY_SUBSTITUTE = 4
};

// Holiday kind 0..4, substitute holidays included. isMonday is 1 exactly for a Monday
// (a flag, or the date's weekday number); it decides the substitute rule of dates before
// 2007. From 2007 the first non-holiday after a Sunday holiday is a substitute holiday,
// and from 1985-12-27 a day between two holidays is 国民の休日 (kind 1).
int ClassifyHoliday(const DatSection& dat, const DateRecord* date, char* nameOut, int isMonday);

// Day class of a date from its holiday kind and weekday.
int DayClassOf(const DatSection& dat, const DateRecord* date, int isMonday);

}  // namespace mirt

#endif
