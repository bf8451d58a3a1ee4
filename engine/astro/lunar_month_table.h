// The lunar months of 1873..2100, as BuildLunarYear computes them, stored as one word per
// solstice year, and the equinox days of those years as EquinoxDay computes them, one
// byte per year (lunar_month_table.inc, written by the gen_lunar_months tool and checked
// against the astronomy by the tests), so that these years need no astronomy at run time.
#ifndef MIRT_ENGINE_ASTRO_LUNAR_MONTH_TABLE_H
#define MIRT_ENGINE_ASTRO_LUNAR_MONTH_TABLE_H

#include <cstdint>

#include "engine/astro/lunisolar.h"

namespace mirt {

// The solstice years stored: 1872 holds 1873-01-01, 2100 holds 2100-12-31.
constexpr int kFirstTableSolsticeYear = 1872;
constexpr int kLastTableSolsticeYear = 2100;

// A solstice year's word: bit i (0..12) set when its month i has 30 days, bits 13..16
// the index of its leap month (0 for none).
std::uint32_t PackLunarYear(const LunarYear& ly);

// The stored months of a solstice year of the table.
LunarYear TableLunarYear(int solsticeYear);

// The lunar date of a day within the stored months; false (and *out untouched) outside.
bool TableLunarDate(std::int64_t day, LunarDate* out);

// The Gregorian years whose equinox days are stored.
constexpr int kFirstTableEquinoxYear = 1873;
constexpr int kLastTableEquinoxYear = 2100;

// A year's byte: vernal day - 19 in bits 0..1, autumnal day - 21 in bits 2..3.
std::uint8_t PackEquinoxDays(int vernalDay, int autumnalDay);

// The stored days of March and September of a year's equinoxes; false outside the years.
bool TableEquinoxDays(int year, int* vernalDay, int* autumnalDay);

}  // namespace mirt

#endif
