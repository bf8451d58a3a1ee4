// Days of the equinoxes in Japan Standard Time: the days on which the Sun's apparent
// longitude reaches 0 degrees (vernal) and 180 degrees (autumnal).
#ifndef MIRT_ENGINE_ASTRO_EQUINOX_H
#define MIRT_ENGINE_ASTRO_EQUINOX_H

#include <cstdint>

namespace mirt {

// The JST day (day count of engine/civil.h) of the equinox of `year` at longitude
// 0 (vernal) or 180 (autumnal).
std::int64_t EquinoxDay(int year, double longitude);

}  // namespace mirt

#endif
