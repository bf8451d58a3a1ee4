// Moments of the new moon: the instant at which the Moon's apparent longitude equals the
// Sun's, found from Meeus's series ("Astronomical Algorithms", ch. 49).
#ifndef MIRT_ENGINE_ASTRO_MOON_PHASE_H
#define MIRT_ENGINE_ASTRO_MOON_PHASE_H

namespace mirt {

// JDE of the new moon of lunation k; k = 0 is the new moon of 2000 January 6.
double NewMoonJde(int k);

// Meeus's own instant of that new moon, the starting point of the search.
double MeeusNewMoonJde(int k);

// The Moon's apparent longitude less the Sun's, in degrees, (-180, 180].
double MoonElongationDegrees(double jde);

// The lunation whose mean new moon lies nearest to jde (the true one is within a day).
int LunationNear(double jde);

}  // namespace mirt

#endif
