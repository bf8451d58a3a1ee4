// The facts of one day, gathered in one place for every face that shows them (the day
// tooltip, `mirtcal days` and `mirtcal month`): weekday, holiday, the lunisolar calendar
// and the koyomi's terms, 雑節, moon and 干支.
#ifndef MIRT_HOLIDAYS_DAY_FACTS_H
#define MIRT_HOLIDAYS_DAY_FACTS_H

#include <cstddef>
#include <string>

#include "engine/mirtcore.h"
#include "family/sections_layout.h"

namespace mirt {

// Room for a holiday's name as the holiday law writes it (cut to the table's name field).
inline constexpr std::size_t kHolidayNameBytes = sizeof(HolidayRecord::name);

struct DayFacts {
  int weekday = 0;           // 0 = Sunday
  int holidayKind = 0;       // 0..4
  std::string holidayName;   // Shift-JIS, "" on a day that is no holiday
  bool hasLunar = false;     // the year has rokuyou and lunar dates
  std::string rokuyou;       // Shift-JIS, "" where the day has none
  bool lunarDate = false;    // the day has a lunar date (the three fields below)
  int lunarLeap = 0, lunarMonth = 0, lunarDay = 0;
  DayKoyomi koyomi{-1, 0, -1, -1, -1};
};

// The facts of an existing date within the calendar's range; the holiday with the day's
// own Monday flag.
DayFacts FactsOfDay(const DatSection& holidays, int year, int month, int day);

// The holiday's name of an existing date (Shift-JIS), "" for a day that is none.
std::string HolidayName(const DatSection& holidays, int year, int month, int day);

}  // namespace mirt

#endif
