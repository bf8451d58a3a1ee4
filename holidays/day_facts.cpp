// Gathers a day's weekday, holiday, rokuyou, lunar date and koyomi from the engine and the
// holiday table.
#include "holidays/day_facts.h"

#include <cstring>

#include "holidays/holiday_law.h"

namespace mirt {

DayFacts FactsOfDay(const DatSection& holidays, int year, int month, int day) {
  DayFacts f;
  f.weekday = WeekdayOf(year, month, day);
  DateRecord record{day, month, year, f.weekday, 0, 0};
  char name[kHolidayNameBytes] = {};
  f.holidayKind = ClassifyHoliday(holidays, &record, name, f.weekday == 1 ? 1 : 0);
  if (f.holidayKind != 0) f.holidayName.assign(name, strnlen(name, sizeof name));
  f.hasLunar = HasRokuyou(year) != 0;
  if (f.hasLunar) {
    const char* label = GetRokuyouName(year, month, day);
    f.rokuyou = label != nullptr ? label : "";
    f.lunarDate = GetLunarDate(year, month, day, &f.lunarLeap, &f.lunarMonth, &f.lunarDay) == 1;
  }
  GetDayKoyomi(year, month, day, &f.koyomi);
  return f;
}

}  // namespace mirt
