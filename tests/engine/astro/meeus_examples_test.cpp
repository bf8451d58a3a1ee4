// The astronomy against published results: Meeus's worked examples, observed delta T
// and the instants of equinoxes and solstices as the US Naval Observatory lists them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/astro/moon_phase.h"
#include "engine/astro/nutation.h"
#include "engine/astro/sun.h"
#include "engine/astro/time_scale.h"
#include "engine/astro/vsop87_earth.h"
#include "engine/base/civil.h"

namespace mirt {
namespace {

constexpr double kArcsecond = 1.0 / 3600.0;

// Example 25.b: 1992 October 13.0 TD. Meeus's figures come from his truncated series,
// within about 1e-6 of the full VSOP87D the engine evaluates; the apparent longitude
// 199 deg 54' 21.818" is 0.22" from DE431, which gives 199.9059975 deg.
TEST(MeeusExamples, SunOf1992October13) {
  const double jde = 2448908.5;
  const HeliocentricPosition earth = EarthHeliocentric((jde - kJ2000) / 365250.0);
  EXPECT_NEAR(earth.longitude, -43.63484796, 2e-6);
  EXPECT_NEAR(earth.latitude, -0.00000312, 1e-6);
  EXPECT_NEAR(earth.radius, 0.99760775, 1e-6);
  EXPECT_NEAR(ApparentSolarLongitude(jde), 199.0 + 54.0 / 60.0 + 21.818 * kArcsecond,
              0.3 * kArcsecond);
  EXPECT_NEAR(ApparentSolarLongitude(jde), 199.9059975, 0.03 * kArcsecond);
}

// Example 22.a: 1987 April 10.0 TD.
TEST(MeeusExamples, NutationOf1987April10) {
  EXPECT_NEAR(NutationInLongitude((2446895.5 - kJ2000) / 36525.0) / kArcsecond, -3.788, 0.0005);
}

// Example 49.a: the new moon of 1977 February, lunation -283.
TEST(MeeusExamples, NewMoonOf1977February) {
  EXPECT_NEAR(MeeusNewMoonJde(-283), 2443192.65118, 0.000005);
  EXPECT_EQ(LunationNear(2443192.65118), -283);
}

TEST(DeltaT, FollowsTheObservedValues) {
  struct Observed {
    double year;
    double seconds;
  };
  // Observed TT - UT at the start of the year (Espenak and Meeus's table; the IERS
  // values for 2000 and 2020).
  const Observed kObserved[] = {{1910, 10.5}, {1930, 24.0}, {1960, 33.2}, {1980, 50.5},
                                {1990, 56.9}, {2000, 63.8}, {2020, 69.4}};
  for (const Observed& o : kObserved) {
    EXPECT_NEAR(DeltaTSeconds(o.year), o.seconds, 0.3) << o.year;
  }
}

// One function for 1582..9999 without a jump at the ends of its pieces: a step of 0.001
// year changes it by at most what a rate of 5 s/yr above the long-term parabola's allows;
// after the observations (a parabola touching the long-term one) not even its rate jumps.
TEST(DeltaT, HasNoJumps) {
  const double h = 0.001;
  for (double y = 1582.0; y < 9999.0; y += h) {
    const double bound = h * (5.0 + 0.0065 * std::fabs(y - 1825.0));
    ASSERT_LE(std::fabs(DeltaTSeconds(y + h) - DeltaTSeconds(y)), bound) << y;
  }
  for (double y = 2025.0; y < 9999.0; y += 1.0) {
    const double second = DeltaTSeconds(y + 1.0) - 2.0 * DeltaTSeconds(y) + DeltaTSeconds(y - 1.0);
    ASSERT_NEAR(second, 0.0, 0.02) << y;
  }
}

TEST(SolarLongitudeMoment, MatchesPublishedEquinoxesAndSolstices) {
  struct Instant {
    double longitude;
    int year, month, day, hour, minute;  // UT, to the minute
  };
  const Instant kInstants[] = {
      {0, 2000, 3, 20, 7, 35},     {90, 2000, 6, 21, 1, 48},   {180, 2000, 9, 22, 17, 27},
      {270, 2000, 12, 21, 13, 37}, {0, 2024, 3, 20, 3, 6},     {90, 2024, 6, 20, 20, 51},
      {180, 2024, 9, 22, 12, 44},  {270, 2024, 12, 21, 9, 21},
  };
  for (const Instant& i : kInstants) {
    const double ut = static_cast<double>(DaysFromCivil(i.year, i.month, i.day)) +
                      kJulianDayOfSerialZero + (i.hour * 60 + i.minute) / 1440.0;
    const double jde = SolarLongitudeMoment(i.longitude, ut + 3.0);
    const double found = jde - DeltaTSeconds(DecimalYearOf(jde)) / 86400.0;
    EXPECT_NEAR((found - ut) * 1440.0, 0.0, 1.0) << i.year << " " << i.longitude;
    const double gap = NormalizeDegrees(ApparentSolarLongitude(jde) - i.longitude + 180.0);
    EXPECT_NEAR(gap, 180.0, 1e-6);
  }
}

}  // namespace
}  // namespace mirt
