// Apparent solar longitude from VSOP87D moved to the IAU 2006 equinox of date, with the
// FK5 correction, nutation and aberration (Meeus 25.9, 25.10), and a search for the
// moment of a given longitude.
#include "engine/astro/sun.h"

#include <cmath>
#include <numbers>

#include "engine/astro/nutation.h"
#include "engine/astro/precession.h"
#include "engine/astro/time_scale.h"
#include "engine/astro/vsop87_earth.h"

namespace mirt {

namespace {

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double kFk5Correction = -0.09033 / 3600.0;  // degrees, Meeus 25.9
constexpr double kAberration = -20.4898 / 3600.0;     // degrees at 1 AU, Meeus 25.10
constexpr double kDaysPerDegree = 365.2422 / 360.0;   // the Sun's mean motion, inverted

// How far the Sun still has to go to reach `degrees`, in (-180, 180].
double GapTo(double degrees, double jde) {
  const double gap = NormalizeDegrees(degrees - ApparentSolarLongitude(jde));
  return gap > 180.0 ? gap - 360.0 : gap;
}

}  // namespace

double NormalizeDegrees(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  return r >= 360.0 ? 0.0 : r;
}

double SolarLongitudeOfDate(double jde) {
  const double tau = (jde - kJ2000) / 365250.0;
  const double t = tau * 10.0;
  const HeliocentricPosition earth = EarthHeliocentric(tau);
  // Geocentric longitude is the heliocentric one turned half round.
  const double geometric = earth.longitude * kDegreesPerRadian + 180.0 + kFk5Correction +
                           GeneralPrecessionDegrees(t) - Vsop87PrecessionDegrees(t);
  return geometric + kAberration / earth.radius;
}

double ApparentSolarLongitude(double jde) {
  return NormalizeDegrees(SolarLongitudeOfDate(jde) + NutationInLongitude((jde - kJ2000) / 36525.0));
}

double SolarLongitudeMoment(double degrees, double jdeGuess) {
  // The first step uses the mean motion, later ones the motion measured over the last
  // step (secant method); four evaluations reach a hundredth of a second.
  double jde = jdeGuess;
  double gap = GapTo(degrees, jde);
  double degreesPerDay = 1.0 / kDaysPerDegree;
  for (int i = 0; i < 20; ++i) {
    const double step = gap / degreesPerDay;
    jde += step;
    if (std::fabs(step) < 1e-7) break;  // about 0.01 s
    const double nextGap = GapTo(degrees, jde);
    const double measured = (gap - nextGap) / step;
    // The true motion stays within 0.95..1.02 degrees a day; anything else is noise.
    if (measured > 0.9 && measured < 1.1) degreesPerDay = measured;
    gap = nextGap;
  }
  return jde;
}

}  // namespace mirt
