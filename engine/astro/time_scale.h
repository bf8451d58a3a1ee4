// Time scales of the astronomy: delta T (TT - UT), and the conversion between Julian
// Ephemeris Days and Japan Standard Time day counts.
#ifndef MIRT_ENGINE_ASTRO_TIME_SCALE_H
#define MIRT_ENGINE_ASTRO_TIME_SCALE_H

#include <cstdint>

namespace mirt {

constexpr double kJ2000 = 2451545.0;                  // JDE of 2000-01-01 12:00 TT
constexpr double kJulianDayOfSerialZero = 2440587.5;  // JD of 1970-01-01 00:00 UT
constexpr double kJstOffsetDays = 9.0 / 24.0;         // Japan Standard Time is UTC+9

// TT - UT in seconds for a decimal year (2000.5 is mid-2000): the observed values of
// January 1 from 1657 to the last year published, linearly between them; after it a
// forecast that joins the long-term parabola of Stephenson, Morrison and Hohenkerk
// (2016) smoothly; before 1657 the polynomials of Espenak and Meeus (2006).
// docs/lunisolar.md gives the sources and values.
double DeltaTSeconds(double decimalYear);

// Decimal year of a Julian (Ephemeris) Day; close enough for delta T.
inline double DecimalYearOf(double jd) { return 2000.0 + (jd - kJ2000) / 365.25; }

// The day (day count of engine/civil.h) holding the moment jde in a time zone that is
// zoneOffsetDays ahead of UT.
std::int64_t CivilDayOf(double jde, double zoneOffsetDays);

// The JST day holding the moment jde.
inline std::int64_t JstDayOf(double jde) { return CivilDayOf(jde, kJstOffsetDays); }

// JDE of 00:00 JST that begins a day; a starting guess for searches.
double JdeOfJstDay(std::int64_t serial);

}  // namespace mirt

#endif
