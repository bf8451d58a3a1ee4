// Lunisolar dates of single days for the years the engine gives them for, from the
// stored months of those years (lunar_month_table.h).
#ifndef MIRT_ENGINE_ASTRO_LUNAR_CALENDAR_H
#define MIRT_ENGINE_ASTRO_LUNAR_CALENDAR_H

#include <cstdint>

#include "engine/astro/lunisolar.h"

namespace mirt {

// Gregorian years with lunisolar dates and rokuyou; docs/lunisolar.md tells why these.
constexpr int kFirstLunarYear = 1873;
constexpr int kLastLunarYear = 2100;

constexpr bool HasLunarDates(std::int64_t year) {
  return year >= kFirstLunarYear && year <= kLastLunarYear;
}

// The lunar date of a day (day count of engine/civil.h) of the years above; callers keep
// to them (other days give month 0).
LunarDate LunarDateOfDay(std::int64_t day);

}  // namespace mirt

#endif
