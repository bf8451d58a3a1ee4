// The Japanese lunisolar calendar (kyureki) as it is printed today: months from new moon
// day to new moon day, month 11 holding the winter solstice, and a leap month where two
// such months are thirteen months apart.
#ifndef MIRT_ENGINE_ASTRO_LUNISOLAR_H
#define MIRT_ENGINE_ASTRO_LUNISOLAR_H

#include <cstdint>

#include "engine/astro/time_scale.h"

namespace mirt {

struct LunarDate {
  bool leap;
  int month;  // 1..12
  int day;    // 1..30
};

// The months from the one holding the winter solstice of solsticeYear (month 11) up to
// the one holding the next winter solstice, which is not part of it.
struct LunarYear {
  int solsticeYear;
  int monthCount;          // 12, or 13 when one of them is a leap month
  std::int64_t start[14];  // first days; start[monthCount] begins the next month 11
  signed char number[13];  // month numbers, 11, 12, 1, ...
  bool leap[13];
};

// Days are taken in a time zone zoneOffsetDays ahead of UT (JST unless told otherwise).
LunarYear BuildLunarYear(int solsticeYear, double zoneOffsetDays = kJstOffsetDays);

// The lunar date of a day; false (and *out untouched) when the day is not in ly.
bool LunarDateIn(const LunarYear& ly, std::int64_t day, LunarDate* out);

}  // namespace mirt

#endif
