// The Sun's apparent geocentric longitude (after Meeus, "Astronomical Algorithms",
// ch. 25, higher accuracy, with fuller series) and the moments it reaches a given value.
#ifndef MIRT_ENGINE_ASTRO_SUN_H
#define MIRT_ENGINE_ASTRO_SUN_H

namespace mirt {

// The Sun's longitude with aberration, referred to the mean equinox of date (apparent
// longitude less the nutation), in degrees not reduced to one turn.
double SolarLongitudeOfDate(double jde);

// Apparent longitude in degrees, [0, 360), at a Julian Ephemeris Day.
double ApparentSolarLongitude(double jde);

// The JDE at which the apparent longitude equals `degrees`, found from a guess within
// about two months of it (the nearest such moment is taken).
double SolarLongitudeMoment(double degrees, double jdeGuess);

// Reduces an angle in degrees to [0, 360).
double NormalizeDegrees(double degrees);

}  // namespace mirt

#endif
