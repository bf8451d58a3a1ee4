// Prints the instants the lunar calendar rests on, for checks against an ephemeris: every
// new moon and principal term (solar longitude a multiple of 30 degrees) from November
// 1872 to January 2101, one a line:
//   N|T  lunation|longitude  JDE(TT)  delta-T(s)  JST-day  seconds-after-JST-midnight
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/astro/moon_phase.h"
#include "engine/astro/sun.h"
#include "engine/astro/time_scale.h"
#include "engine/base/civil.h"

namespace {

using namespace mirt;

void Print(char kind, int label, double jde) {
  const double deltaT = DeltaTSeconds(DecimalYearOf(jde));
  const std::int64_t day = JstDayOf(jde);
  const double jst = jde - deltaT / 86400.0 + kJstOffsetDays - kJulianDayOfSerialZero;
  const CivilDate c = CivilFromDays(day);
  std::printf("%c %d %.8f %.3f %04d-%02d-%02d %.3f\n", kind, label, jde, deltaT, c.year,
              c.month, c.day, (jst - static_cast<double>(day)) * 86400.0);
}

}  // namespace

int main() {
  const std::int64_t first = DaysFromCivil(1872, 11, 1);
  const std::int64_t last = DaysFromCivil(2101, 1, 31);
  for (int k = LunationNear(JdeOfJstDay(first)) - 1;; ++k) {
    const double jde = NewMoonJde(k);
    if (JstDayOf(jde) > last) break;
    if (JstDayOf(jde) >= first) Print('N', k, jde);
  }
  for (int year = 1872; year <= 2101; ++year) {
    const double vernal = JdeOfJstDay(DaysFromCivil(year, 3, 20));
    for (int n = 0; n < 12; ++n) {
      const double jde = SolarLongitudeMoment(30.0 * n, vernal + 365.2422 / 12.0 * n);
      if (JstDayOf(jde) >= first && JstDayOf(jde) <= last) Print('T', 30 * n, jde);
    }
  }
  return 0;
}
