// New moons and quarters: Meeus's instant (ch. 49: the mean phase, the periodic terms of
// the new moon and the fourteen planetary arguments, within some 20 s), refined to the
// moment the Moon of ELP/MPP02 reaches the Sun of VSOP87D in apparent longitude; the
// quarters searched from there, a quarter of a month on.
#include "engine/astro/moon_phase.h"

#include <cmath>
#include <numbers>

#include "engine/astro/moon.h"
#include "engine/astro/sun.h"

namespace mirt {

namespace {

constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kFirstMeanNewMoon = 2451550.09766;  // JDE of mean new moon k = 0
constexpr double kSynodicMonth = 29.530588861;       // days

double SinDeg(double degrees) { return std::sin(std::fmod(degrees, 360.0) * kDegree); }

// Arguments A1..A14 of the planetary corrections: phase (degrees), rate per lunation,
// rate per squared century (A1 only), amplitude (days).
struct PlanetaryTerm {
  double phase, rate, perT2, amplitude;
};
constexpr PlanetaryTerm kPlanetary[] = {
    {299.77, 0.107408, -0.009173, 0.000325}, {251.88, 0.016321, 0, 0.000165},
    {251.83, 26.651886, 0, 0.000164},        {349.42, 36.412478, 0, 0.000126},
    {84.66, 18.206239, 0, 0.000110},         {141.74, 53.303771, 0, 0.000062},
    {207.14, 2.453732, 0, 0.000060},         {154.84, 7.306860, 0, 0.000056},
    {34.52, 27.261239, 0, 0.000047},         {207.19, 0.121824, 0, 0.000042},
    {291.34, 1.844379, 0, 0.000040},         {161.72, 24.198154, 0, 0.000037},
    {239.56, 25.513099, 0, 0.000035},        {331.55, 3.592518, 0, 0.000023},
};

}  // namespace

double MeeusNewMoonJde(int lunation) {
  const double k = lunation;
  const double t = k / 1236.85;  // Julian centuries from J2000.0
  const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;
  const double mean = kFirstMeanNewMoon + kSynodicMonth * k + 0.00015437 * t2 - 0.000000150 * t3 +
                      0.00000000073 * t4;
  const double e = 1.0 - 0.002516 * t - 0.0000074 * t2;  // eccentricity factor (47.6)
  // Sun's mean anomaly, Moon's mean anomaly, argument of latitude, ascending node.
  const double m = 2.5534 + 29.10535670 * k - 0.0000014 * t2 - 0.00000011 * t3;
  const double mp =
      201.5643 + 385.81693528 * k + 0.0107582 * t2 + 0.00001238 * t3 - 0.000000058 * t4;
  const double f =
      160.7108 + 390.67050284 * k - 0.0016118 * t2 - 0.00000227 * t3 + 0.000000011 * t4;
  const double om = 124.7746 - 1.56375588 * k + 0.0020672 * t2 + 0.00000215 * t3;

  const double periodic =
      -0.40720 * SinDeg(mp) + 0.17241 * e * SinDeg(m) + 0.01608 * SinDeg(2 * mp) +
      0.01039 * SinDeg(2 * f) + 0.00739 * e * SinDeg(mp - m) - 0.00514 * e * SinDeg(mp + m) +
      0.00208 * e * e * SinDeg(2 * m) - 0.00111 * SinDeg(mp - 2 * f) -
      0.00057 * SinDeg(mp + 2 * f) + 0.00056 * e * SinDeg(2 * mp + m) - 0.00042 * SinDeg(3 * mp) +
      0.00042 * e * SinDeg(m + 2 * f) + 0.00038 * e * SinDeg(m - 2 * f) -
      0.00024 * e * SinDeg(2 * mp - m) - 0.00017 * SinDeg(om) - 0.00007 * SinDeg(mp + 2 * m) +
      0.00004 * SinDeg(2 * mp - 2 * f) + 0.00004 * SinDeg(3 * m) +
      0.00003 * SinDeg(mp + m - 2 * f) + 0.00003 * SinDeg(2 * mp + 2 * f) -
      0.00003 * SinDeg(mp + m + 2 * f) + 0.00003 * SinDeg(mp - m + 2 * f) -
      0.00002 * SinDeg(mp - m - 2 * f) - 0.00002 * SinDeg(3 * mp + m) + 0.00002 * SinDeg(4 * mp);

  double planetary = 0.0;
  for (const PlanetaryTerm& a : kPlanetary) {
    planetary += a.amplitude * SinDeg(a.phase + a.rate * k + a.perT2 * t2);
  }
  return mean + periodic + planetary;
}

double MoonElongationDegrees(double jde) {
  // The Moon is seen where it was a light time ago; nutation moves both bodies alike.
  constexpr double kLightKmPerDay = 299792.458 * 86400.0;
  const double moon = MoonLongitudeOfDate(jde - MoonDistanceKm(jde) / kLightKmPerDay);
  const double gap = std::remainder(moon - SolarLongitudeOfDate(jde), 360.0);
  return gap <= -180.0 ? gap + 360.0 : gap;
}

double NewMoonJde(int lunation) {
  // Secant steps from Meeus's instant, starting with the mean synodic rate.
  constexpr double kMeanDegreesPerDay = 360.0 / kSynodicMonth;
  double jde = MeeusNewMoonJde(lunation);
  double gap = MoonElongationDegrees(jde);
  double degreesPerDay = kMeanDegreesPerDay;
  for (int i = 0; i < 8; ++i) {
    const double step = -gap / degreesPerDay;
    jde += step;
    if (std::fabs(step) < 1e-7) break;  // about 0.01 s
    const double nextGap = MoonElongationDegrees(jde);
    const double measured = (nextGap - gap) / step;
    // The true rate stays within about 10..15.5 degrees a day.
    if (measured > 9.0 && measured < 16.5) degreesPerDay = measured;
    gap = nextGap;
  }
  return jde;
}

double MoonPhaseJde(int lunation, int quarter) {
  const double newMoon = NewMoonJde(lunation);
  if (quarter <= 0 || quarter > 3) return newMoon;
  // From the new moon a quarter of the mean month on; the true moment lies within about
  // a day of that guess. Secant steps as for the new moon.
  const double target = 90.0 * quarter;
  auto gapAt = [target](double jde) {
    return std::remainder(MoonElongationDegrees(jde) - target, 360.0);
  };
  double jde = newMoon + kSynodicMonth * quarter / 4.0;
  double gap = gapAt(jde);
  double degreesPerDay = 360.0 / kSynodicMonth;
  for (int i = 0; i < 12; ++i) {
    const double step = -gap / degreesPerDay;
    jde += step;
    if (std::fabs(step) < 1e-7) break;
    const double nextGap = gapAt(jde);
    const double measured = (nextGap - gap) / step;
    if (measured > 9.0 && measured < 16.5) degreesPerDay = measured;
    gap = nextGap;
  }
  return jde;
}

int LunationNear(double jde) {
  return static_cast<int>(std::lround((jde - kFirstMeanNewMoon) / kSynodicMonth));
}

}  // namespace mirt
