// The equinox days of a year, and the engine's exports of them for the calendar's range
// (1582..9999; 0 for other years): stored for 1873..2100, computed for the others. The
// last year asked for is kept, since holiday lookups ask for the same year day after day.
#include "engine/astro/equinox.h"

#include <atomic>
#include <cstdint>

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

// The last year asked for, packed into one word (year << 10 | vernal << 5 | autumnal) so
// that threads share it without a lock: each reads a whole year or none.
std::atomic<std::uint32_t> lastYear{0};

EquinoxDays Unpacked(std::uint32_t packed) {
  return {static_cast<int>(packed >> 10), static_cast<int>(packed >> 5 & 31),
          static_cast<int>(packed & 31)};
}

// Day of the month of an equinox day; a day that strays from its month (far from our
// era delta T is only a guess) is held at the month's nearer end.
int DayInMonth(std::int64_t day, int year, int month) {
  const CivilDate c = CivilFromDays(day);
  if (c.year != year || c.month != month) {
    return day < DaysFromCivil(year, month, 1) ? 1 : DaysInMonth(year, month);
  }
  return c.day;
}

// Years 1582..9999 only: the packing holds 14 bits of year.
EquinoxDays DaysOf(int year) {
  const EquinoxDays last = Unpacked(lastYear.load(std::memory_order_relaxed));
  if (last.year == year) return last;
  EquinoxDays days{year, 0, 0};
  if (!TableEquinoxDays(year, &days.vernal, &days.autumnal)) {
    days.vernal = DayInMonth(EquinoxDay(year, 0.0), year, 3);
    days.autumnal = DayInMonth(EquinoxDay(year, 180.0), year, 9);
  }
  lastYear.store(static_cast<std::uint32_t>(year) << 10 |
                     static_cast<std::uint32_t>(days.vernal) << 5 |
                     static_cast<std::uint32_t>(days.autumnal),
                 std::memory_order_relaxed);
  return days;
}

bool InRange(int year) { return year >= 1582 && year <= 9999; }

}  // namespace

extern "C" {

int GetVernalEquinoxDay(int year) { return InRange(year) ? DaysOf(year).vernal : 0; }

int GetAutumnalEquinoxDay(int year) { return InRange(year) ? DaysOf(year).autumnal : 0; }

}  // extern "C"
