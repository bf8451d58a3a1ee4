// The days of the Sun's events (the 24 terms and the longitudes of the 雑節) and the moon's
// phases of 1873..2100 as the astronomy finds them, stored (koyomi_table.inc, written by
// the gen_koyomi_table tool and checked against the astronomy by the tests) so that a
// day's koyomi needs no astronomy at run time.
#ifndef MIRT_ENGINE_ASTRO_KOYOMI_TABLE_H
#define MIRT_ENGINE_ASTRO_KOYOMI_TABLE_H

#include <cstdint>

namespace mirt {

constexpr int kFirstKoyomiYear = 1873;
constexpr int kLastKoyomiYear = 2100;

// The Sun's apparent longitudes whose days are stored: the 24 terms first (event i is
// longitude 15 i, 0 the vernal equinox), then 入梅, 半夏生 and the four 土用入り.
constexpr int kSolarTermCount = 24;
constexpr int kSolarEventCount = 30;
constexpr int kNyubaiEvent = 24;        // 80 degrees
constexpr int kHangeshoEvent = 25;      // 100 degrees
constexpr int kFirstDoyoEvent = 26;     // 27, 117, 207, 297 degrees
constexpr int kSolarEventLongitudes[kSolarEventCount] = {
    0,   15,  30,  45,  60,  75,  90,  105, 120, 135, 150, 165, 180, 195, 210,
    225, 240, 255, 270, 285, 300, 315, 330, 345, 80,  100, 27,  117, 207, 297};

// The JST day (day count of engine/civil.h) on which the Sun's apparent longitude reaches
// event's in the Gregorian year, from the astronomy.
std::int64_t SolarEventDay(int year, int event);

// The stored day of an event in a year of 1873..2100, as days after January 1; -1 for
// another year or event.
int TableSolarEventDayOfYear(int year, int event);

// One lunation's phases: the JST day of its new moon and the minute of that day it falls
// in, and the days from it to the first quarter, the full moon and the last quarter.
struct Lunation {
  std::int32_t newMoonDay;
  std::int16_t newMoonMinute;  // 0..1439, the instant cut to the minute
  std::uint8_t quarterDays[3];
};

// Lunation k (k = 0 is the new moon of 2000 January 6) from the astronomy.
Lunation ComputeLunation(int k);

// The lunations stored: from the one holding 1873-01-01 to the one after 2100-12-31.
int FirstTableLunation();
int LastTableLunation();

// The stored lunation whose new moon day is the last on or before day; null when the
// day lies before the first stored new moon or on or after the last one.
const Lunation* TableLunationOf(std::int64_t day);

// The stored lunation k; null outside the table.
const Lunation* TableLunation(int k);

}  // namespace mirt

#endif
