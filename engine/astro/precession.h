// The general precession in longitude: the motion of the mean equinox of date along the
// ecliptic, after the IAU 2006 precession (Capitaine, Wallace and Chapront, 2003).
#ifndef MIRT_ENGINE_ASTRO_PRECESSION_H
#define MIRT_ENGINE_ASTRO_PRECESSION_H

namespace mirt {

// p_A in degrees, t in Julian centuries of TT from J2000.0.
constexpr double GeneralPrecessionDegrees(double t) {
  return t * (5028.796195 + t * (1.1054348 + t * (0.00007964 - t * 0.000023857))) / 3600.0;
}

// What VSOP87D's variables of date took for it (the IAU 1976 value with Laskar's
// higher terms, as the difference of its series D and B shows), in degrees.
constexpr double Vsop87PrecessionDegrees(double t) {
  return t * (5029.0966 + t * (1.1111 + t * 0.0000669)) / 3600.0;
}

}  // namespace mirt

#endif
