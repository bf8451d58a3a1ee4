// The facts mirtcal shows about one day: weekday, holiday, the lunisolar calendar and the
// koyomi's terms, 雑節, moon and 干支.
#ifndef MIRTCAL_DAY_FACTS_H
#define MIRTCAL_DAY_FACTS_H

#include <string>

#include "engine/mirtcore.h"
#include "family/sections_layout.h"

namespace mirtcal {

struct DayFacts {
  int weekday = 0;           // 0 = Sunday
  int holidayKind = 0;       // 0..4
  std::string holidayName;   // Shift-JIS
  bool hasLunar = false;     // rokuyou and lunar date exist for the year
  std::string rokuyou;       // Shift-JIS
  int lunarLeap = 0, lunarMonth = 0, lunarDay = 0;
  DayKoyomi koyomi{-1, 0, -1, -1, -1};
};

DayFacts FactsOfDay(const mirt::DatSection& holidays, int year, int month, int day);

}  // namespace mirtcal

#endif
