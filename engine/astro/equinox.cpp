// The equinox days of a year, and the engine's exports of them for the calendar's range
// (1582..9999; 0 for other years): stored for 1873..2100, computed for the others. The
// last year asked for is kept per thread, since holiday lookups ask for the same year day
// after day.
#include "engine/astro/equinox.h"

#include "engine/astro/lunar_month_table.h"
#include "engine/astro/sun.h"
#include "engine/astro/time_scale.h"
#include "engine/base/civil.h"
#include "engine/mirtcore.h"

namespace mirt {

std::int64_t EquinoxDay(int year, double longitude) {
  const int month = longitude < 90.0 ? 3 : 9;
  const double guess = JdeOfJstDay(DaysFromCivil(year, month, month == 3 ? 20 : 23));
  return JstDayOf(SolarLongitudeMoment(longitude, guess));
}

}  // namespace mirt

using namespace mirt;

namespace {

struct EquinoxDays {
  int year;  // 0 while empty
  int vernal;
  int autumnal;
};

thread_local EquinoxDays lastYear;

// Day of the month of an equinox day; a day that strays from its month (far from our
// era delta T is only a guess) is held at the month's nearer end.
int DayInMonth(std::int64_t day, int year, int month) {
  const CivilDate c = CivilFromDays(day);
  if (c.year != year || c.month != month) {
    return day < DaysFromCivil(year, month, 1) ? 1 : DaysInMonth(year, month);
  }
  return c.day;
}

const EquinoxDays& DaysOf(int year) {
  if (lastYear.year != year) {
    lastYear.year = year;
    if (!TableEquinoxDays(year, &lastYear.vernal, &lastYear.autumnal)) {
      lastYear.vernal = DayInMonth(EquinoxDay(year, 0.0), year, 3);
      lastYear.autumnal = DayInMonth(EquinoxDay(year, 180.0), year, 9);
    }
  }
  return lastYear;
}

bool InRange(int year) { return year >= 1582 && year <= 9999; }

}  // namespace

extern "C" {

int GetVernalEquinoxDay(int year) { return InRange(year) ? DaysOf(year).vernal : 0; }

int GetAutumnalEquinoxDay(int year) { return InRange(year) ? DaysOf(year).autumnal : 0; }

}  // extern "C"
