// Delta T: observed yearly values, a forecast joining the long-term parabola, the
// polynomials of Espenak and Meeus before the observations; JST days of ephemeris moments.
#include "engine/astro/time_scale.h"

#include <cmath>

namespace mirt {

namespace {

#include "engine/astro/delta_t_table.inc"

// c[0] + c[1] x + c[2] x^2 + ...
template <int N>
double Polynomial(double x, const double (&c)[N]) {
  double sum = 0.0;
  for (int i = N - 1; i >= 0; --i) sum = sum * x + c[i];
  return sum;
}

// The long-term parabola of Espenak and Meeus (Morrison and Stephenson, 2004).
double Parabola(double y) {
  const double u = (y - 1820.0) / 100.0;
  return -20.0 + 32.0 * u * u;
}

// Their polynomials, used only before the observed table. That of 1600..1700 serves from
// 1582, the calendar's first year, so that no joint of theirs (0.25 s at 1600) lies in it.
double EspenakMeeus(double y) {
  if (y < -500.0) return Parabola(y);
  if (y < 500.0) {
    return Polynomial(
        y / 100.0, {10583.6, -1014.41, 33.78311, -5.952053, -0.1798452, 0.022174192, 0.0090316521});
  }
  if (y < 1582.0) {
    return Polynomial((y - 1000.0) / 100.0, {1574.2, -556.01, 71.23472, 0.319781, -0.8503463,
                                             -0.005050998, 0.0083572073});
  }
  return Polynomial(y - 1600.0, {120.0, -0.9808, -0.01532, 1.0 / 7129.0});
}

// The long-term parabola of Stephenson, Morrison and Hohenkerk (2016), the tidal
// slowing of the Earth's rotation, and its rate (s/yr).
constexpr double kLongTermCurvature = 32.5 / 1e4;  // s/yr^2, half the second derivative
constexpr double LongTerm(double y) { return -320.0 + kLongTermCurvature * (y - 1825.0) * (y - 1825.0); }
constexpr double LongTermRate(double y) { return 2.0 * kLongTermCurvature * (y - 1825.0); }

// The forecast after the last observation y0: the long-term parabola plus a parabola
// a (y - yJoin)^2 that gives at y0 the observed value and the mean rate of the last five
// observed years, so that it touches the long-term one at yJoin (value and rate).
constexpr int kLastYear = kLastTableYear;
constexpr double kLastObserved = kObservedDeltaT[kLastYear - kFirstTableYear];
constexpr double kObservedRate =
    (kLastObserved - kObservedDeltaT[kLastYear - 5 - kFirstTableYear]) / 5.0;
// At y0: a t^2 = d0 and -2 a t = d1 with t = y0 - yJoin, so t = 2 d0 / d1.
constexpr double kOffsetAtLast = kLastObserved - LongTerm(kLastYear);
constexpr double kRateGapAtLast = kObservedRate - LongTermRate(kLastYear);
constexpr double kJoinYear = kLastYear - 2.0 * kOffsetAtLast / kRateGapAtLast;
constexpr double kJoinCurvature =
    kOffsetAtLast / ((kLastYear - kJoinYear) * (kLastYear - kJoinYear));
static_assert(kOffsetAtLast > 0.0 && kRateGapAtLast < 0.0, "the forecast must meet the parabola");

// The Espenak-Meeus polynomials before the table, moved by 3.7 s to meet its first value.
const double kEarlyShift = kObservedDeltaT[0] - EspenakMeeus(kFirstTableYear);

}  // namespace

double DeltaTSeconds(double y) {
  if (y < kFirstTableYear) return EspenakMeeus(y) + kEarlyShift;
  if (y < kLastYear) {
    // Linear between the values of January 1.
    const int i = static_cast<int>(y) - kFirstTableYear;
    const double f = y - std::floor(y);
    return kObservedDeltaT[i] + f * (kObservedDeltaT[i + 1] - kObservedDeltaT[i]);
  }
  if (y < kJoinYear) return LongTerm(y) + kJoinCurvature * (y - kJoinYear) * (y - kJoinYear);
  return LongTerm(y);
}

std::int64_t CivilDayOf(double jde, double zoneOffsetDays) {
  const double ut = jde - DeltaTSeconds(DecimalYearOf(jde)) / 86400.0;
  return static_cast<std::int64_t>(std::floor(ut + zoneOffsetDays - kJulianDayOfSerialZero));
}

double JdeOfJstDay(std::int64_t serial) {
  const double ut = static_cast<double>(serial) + kJulianDayOfSerialZero - kJstOffsetDays;
  return ut + DeltaTSeconds(DecimalYearOf(ut)) / 86400.0;
}

}  // namespace mirt
