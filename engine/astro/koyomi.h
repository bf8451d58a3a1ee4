// A day's koyomi: its 二十四節気, 雑節, moon phase and age, and 干支, from the stored days
// of the Sun's events and the stored lunations (koyomi_table.h).
#ifndef MIRT_ENGINE_ASTRO_KOYOMI_H
#define MIRT_ENGINE_ASTRO_KOYOMI_H

#include <cstdint>

#include "engine/mirtcore.h"

namespace mirt {

// 0 甲子 .. 59 癸亥 of a day (day count of engine/civil.h); its stem is the index mod 10
// (甲 0 .. 癸 9), its branch the index mod 12 (子 0 .. 亥 11).
constexpr int SexagenaryOfDay(std::int64_t day) {
  // 1970-01-01 was 辛巳 (17).
  const std::int64_t r = (day + 17) % 60;
  return static_cast<int>(r < 0 ? r + 60 : r);
}

// The facts of a day of the calendar's range, empty ones as mirtcore.h says.
DayKoyomi KoyomiOfDay(std::int64_t day);

}  // namespace mirt

#endif
