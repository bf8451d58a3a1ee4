// Gathers a day's weekday, holiday (with the day's own Monday flag), rokuyou, lunar date
// and koyomi from the engine and the holiday table.
#include "mirtcal/day_facts.h"

#include <cstring>

#include "engine/mirtcore.h"
#include "holidays/holiday_law.h"

namespace mirtcal {

DayFacts FactsOfDay(const mirt::DatSection& holidays, int year, int month, int day) {
  DayFacts f;
  f.weekday = WeekdayOf(year, month, day);
  DateRecord record{day, month, year, f.weekday, 0, 0};
  char name[24] = {};
  f.holidayKind = mirt::ClassifyHoliday(holidays, &record, name, f.weekday == 1 ? 1 : 0);
  if (f.holidayKind != 0) f.holidayName.assign(name, strnlen(name, sizeof name));
  f.hasLunar = HasRokuyou(year) != 0;
  if (f.hasLunar) {
    const char* label = GetRokuyouName(year, month, day);
    f.rokuyou = label != nullptr ? label : "";
    GetLunarDate(year, month, day, &f.lunarLeap, &f.lunarMonth, &f.lunarDay);
  }
  GetDayKoyomi(year, month, day, &f.koyomi);
  return f;
}

}  // namespace mirtcal
