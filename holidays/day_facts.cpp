// Gathers a day's weekday, holiday, rokuyou, lunar date and koyomi from the engine and the
// holiday table.
#include "holidays/day_facts.h"

#include <cstring>

#include "holidays/holiday_law.h"

namespace mirt {
namespace {

// The day's holiday kind (0 for none) and its name, with the day's own Monday flag.
int ClassifyDay(const DatSection& holidays, int year, int month, int day, int weekday,
                std::string& name) {
  DateRecord record{day, month, year, weekday, 0, 0};
  char buffer[kHolidayNameBytes] = {};
  const int kind = ClassifyHoliday(holidays, &record, buffer, weekday == 1 ? 1 : 0);
  if (kind != 0) name.assign(buffer, strnlen(buffer, sizeof buffer));
  return kind;
}

}  // namespace

DayFacts FactsOfDay(const DatSection& holidays, int year, int month, int day) {
  DayFacts f;
  f.weekday = WeekdayOf(year, month, day);
  f.holidayKind = ClassifyDay(holidays, year, month, day, f.weekday, f.holidayName);
  f.hasLunar = HasRokuyou(year) != 0;
  if (f.hasLunar) {
    const char* label = GetRokuyouName(year, month, day);
    f.rokuyou = label != nullptr ? label : "";
    f.lunarDate = GetLunarDate(year, month, day, &f.lunarLeap, &f.lunarMonth, &f.lunarDay) == 1;
  }
  GetDayKoyomi(year, month, day, &f.koyomi);
  return f;
}

std::string HolidayName(const DatSection& holidays, int year, int month, int day) {
  std::string name;
  ClassifyDay(holidays, year, month, day, WeekdayOf(year, month, day), name);
  return name;
}

}  // namespace mirt
