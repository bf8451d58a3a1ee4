// The Moon's geocentric longitude from the ELP/MPP02 lunar theory (Chapront and Francou,
// 2003, constants fitted to DE405), truncated by scripts/gen_astro_series.py.
#ifndef MIRT_ENGINE_ASTRO_MOON_H
#define MIRT_ENGINE_ASTRO_MOON_H

namespace mirt {

// Geometric longitude in degrees, mean ecliptic and equinox of date (not reduced to one
// turn), at a Julian Ephemeris Day.
double MoonLongitudeOfDate(double jde);

// Geocentric distance in kilometres.
double MoonDistanceKm(double jde);

}  // namespace mirt

#endif
