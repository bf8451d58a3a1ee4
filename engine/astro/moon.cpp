// ELP/MPP02 evaluated as published: the mean longitude W1 plus Poisson series
// sum T^p A sin(phi(T)), phi a polynomial in T; longitudes are measured from the
// departure point of J2000 on the ecliptic of date, so the general precession in
// longitude turns them to the equinox of date.
#include "engine/astro/moon.h"

#include <cmath>
#include <numbers>
#include <span>

#include "engine/astro/precession.h"
#include "engine/astro/time_scale.h"

namespace mirt {

namespace {

struct Term {
  double a;         // amplitude: arcseconds (longitude) or km (distance)
  double phase[5];  // radians: phase + rate T + ... + phase[4] T^4
};

#include "engine/astro/elp_mpp02_terms.inc"

constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

double Series(std::span<const std::span<const Term>> powers, double t) {
  double total = 0.0;
  double factor = 1.0;
  for (std::span<const Term> series : powers) {
    double sum = 0.0;
    for (const Term& term : series) {
      const double* p = term.phase;
      sum += term.a * std::sin(p[0] + t * (p[1] + t * (p[2] + t * (p[3] + t * p[4]))));
    }
    total += sum * factor;
    factor *= t;
  }
  return total;
}

}  // namespace

double MoonLongitudeOfDate(double jde) {
  const double t = (jde - kJ2000) / 36525.0;
  const double w1 = kW1[0] + t * (kW1[1] + t * (kW1[2] + t * (kW1[3] + t * kW1[4])));
  return w1 * kDegreesPerRadian + Series(kL, t) / 3600.0 + GeneralPrecessionDegrees(t);
}

double MoonDistanceKm(double jde) { return Series(kR, (jde - kJ2000) / 36525.0); }

}  // namespace mirt
