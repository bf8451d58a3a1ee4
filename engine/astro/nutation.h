// Nutation in longitude (Meeus, "Astronomical Algorithms", ch. 22; the IAU 1980 series).
#ifndef MIRT_ENGINE_ASTRO_NUTATION_H
#define MIRT_ENGINE_ASTRO_NUTATION_H

namespace mirt {

// Delta psi in degrees; t: Julian centuries of dynamical time from J2000.0.
double NutationInLongitude(double t);

}  // namespace mirt

#endif
