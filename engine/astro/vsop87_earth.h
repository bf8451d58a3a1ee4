// Heliocentric position of the Earth from the VSOP87D series (Bretagnon and Francou,
// 1988), truncated to what the calendar needs: mean ecliptic and equinox of date.
#ifndef MIRT_ENGINE_ASTRO_VSOP87_EARTH_H
#define MIRT_ENGINE_ASTRO_VSOP87_EARTH_H

namespace mirt {

struct HeliocentricPosition {
  double longitude;  // L, radians (not reduced to one turn)
  double latitude;   // B, radians
  double radius;     // R, astronomical units
};

// tau: Julian millennia of dynamical time from J2000.0, (JDE - 2451545) / 365250.
HeliocentricPosition EarthHeliocentric(double tau);

}  // namespace mirt

#endif
