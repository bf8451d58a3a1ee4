// Moments of the moon's phases: the instant at which the Moon's apparent longitude less the
// Sun's is 0 (new moon, from Meeus's series, "Astronomical Algorithms", ch. 49), 90, 180
// or 270 degrees.
#ifndef MIRT_ENGINE_ASTRO_MOON_PHASE_H
#define MIRT_ENGINE_ASTRO_MOON_PHASE_H

namespace mirt {

// JDE of the new moon of lunation k; k = 0 is the new moon of 2000 January 6.
double NewMoonJde(int k);

// JDE of quarter 0 (new moon), 1 (first quarter), 2 (full moon) or 3 (last quarter) of
// lunation k: the moment the elongation reaches 90 degrees times the quarter.
double MoonPhaseJde(int k, int quarter);

// Meeus's own instant of that new moon, the starting point of the search.
double MeeusNewMoonJde(int k);

// The Moon's apparent longitude less the Sun's, in degrees, (-180, 180].
double MoonElongationDegrees(double jde);

// The lunation whose mean new moon lies nearest to jde (the true one is within a day).
int LunationNear(double jde);

}  // namespace mirt

#endif
