// The Sun's event days and the moon's lunations computed from the astronomy, as the
// koyomi table stores them.
#include <algorithm>
#include <cmath>

#include "engine/astro/koyomi_table.h"
#include "engine/astro/moon_phase.h"
#include "engine/astro/sun.h"
#include "engine/astro/time_scale.h"
#include "engine/base/civil.h"

namespace mirt {

namespace {

constexpr double kTropicalYear = 365.2422;
constexpr double kLongitudeOnNewYear = 280.0;  // the Sun's longitude about January 1

}  // namespace

std::int64_t SolarEventDay(int year, int event) {
  const double longitude = kSolarEventLongitudes[event];
  // The Sun moves about a degree a day; the search takes the nearest moment to the guess.
  const double sinceNewYear = NormalizeDegrees(longitude - kLongitudeOnNewYear);
  const double guess =
      JdeOfJstDay(DaysFromCivil(year, 1, 1)) + sinceNewYear / 360.0 * kTropicalYear;
  return JstDayOf(SolarLongitudeMoment(longitude, guess));
}

Lunation ComputeLunation(int k) {
  const double newMoon = MoonPhaseJde(k, 0);
  Lunation out{};
  const std::int64_t day = JstDayOf(newMoon);
  out.newMoonDay = static_cast<std::int32_t>(day);
  const double ut = newMoon - DeltaTSeconds(DecimalYearOf(newMoon)) / 86400.0;
  const double sinceMidnight = ut + kJstOffsetDays - kJulianDayOfSerialZero - static_cast<double>(day);
  out.newMoonMinute =
      static_cast<std::int16_t>(std::clamp(static_cast<int>(std::floor(sinceMidnight * 1440.0)), 0, 1439));
  for (int q = 1; q <= 3; ++q)
    out.quarterDays[q - 1] = static_cast<std::uint8_t>(JstDayOf(MoonPhaseJde(k, q)) - day);
  return out;
}

}  // namespace mirt
