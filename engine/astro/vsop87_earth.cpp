// The Earth's VSOP87D series, truncated by scripts/gen_astro_series.py, and their
// evaluation: each series is a sum of A cos(B + C tau).
#include "engine/astro/vsop87_earth.h"

#include <cmath>
#include <span>

namespace mirt {

namespace {

struct Term {
  double a;  // amplitude, rad (or AU)
  double b;  // phase, rad
  double c;  // frequency, rad per Julian millennium
};

#include "engine/astro/vsop87_earth_terms.inc"

// Sum over powers of tau of the series sums (Meeus eq. 32.2).
double Evaluate(std::span<const std::span<const Term>> powers, double tau) {
  double total = 0.0;
  double factor = 1.0;
  for (std::span<const Term> series : powers) {
    double sum = 0.0;
    for (const Term& t : series) sum += t.a * std::cos(t.b + t.c * tau);
    total += sum * factor;
    factor *= tau;
  }
  return total;
}

}  // namespace

HeliocentricPosition EarthHeliocentric(double tau) {
  return {Evaluate(kL, tau), Evaluate(kB, tau), Evaluate(kR, tau)};
}

}  // namespace mirt
