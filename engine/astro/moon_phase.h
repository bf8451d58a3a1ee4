// Moments of the new moon (Meeus, "Astronomical Algorithms", ch. 49).
#ifndef MIRT_ENGINE_ASTRO_MOON_PHASE_H
#define MIRT_ENGINE_ASTRO_MOON_PHASE_H

namespace mirt {

// JDE of the new moon of lunation k; k = 0 is the new moon of 2000 January 6.
double NewMoonJde(int k);

// The lunation whose mean new moon lies nearest to jde (the true one is within a day).
int LunationNear(double jde);

}  // namespace mirt

#endif
