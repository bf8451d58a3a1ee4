// The lunar months of 1873..2100, as BuildLunarYear computes them, stored as one word per
// solstice year (lunar_month_table.inc, written by the gen_lunar_months tool and checked
// against the astronomy by the tests), so that dates need no astronomy at run time.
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

}  // namespace mirt

#endif
