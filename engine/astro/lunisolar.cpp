// Building the months between two winter solstices: new moon days (Meeus ch. 49) and the
// days of the principal terms (chuki, solar longitude a multiple of 30 degrees).
#include "engine/astro/lunisolar.h"

#include "engine/astro/moon_phase.h"
#include "engine/astro/sun.h"
#include "engine/base/civil.h"

namespace mirt {

namespace {

constexpr double kDaysPerPrincipalTerm = 365.2422 / 12.0;

class Zone {
 public:
  explicit Zone(double offsetDays) : offset_(offsetDays) {}
  std::int64_t NewMoonDay(int lunation) const { return CivilDayOf(NewMoonJde(lunation), offset_); }
  std::int64_t DayOf(double jde) const { return CivilDayOf(jde, offset_); }

  // The lunation whose month holds `day`: the last new moon day on or before it.
  int LunationHolding(std::int64_t day, double jdeNearDay) const {
    int k = LunationNear(jdeNearDay);
    while (NewMoonDay(k) > day) --k;
    while (NewMoonDay(k + 1) <= day) ++k;
    return k;
  }

 private:
  double offset_;
};

// The moment of principal term n after a winter solstice (n = 1 is 300 degrees).
double PrincipalTerm(int n, double solstice) {
  return SolarLongitudeMoment(NormalizeDegrees(270.0 + 30.0 * n),
                              solstice + kDaysPerPrincipalTerm * n);
}

double WinterSolstice(int year) {
  return SolarLongitudeMoment(270.0, JdeOfJstDay(DaysFromCivil(year, 12, 21)));
}

}  // namespace

LunarYear BuildLunarYear(int solsticeYear, double zoneOffsetDays) {
  const Zone zone(zoneOffsetDays);
  const double solstice0 = WinterSolstice(solsticeYear);
  const double solstice1 = WinterSolstice(solsticeYear + 1);
  const std::int64_t solsticeDay0 = zone.DayOf(solstice0);
  const std::int64_t solsticeDay1 = zone.DayOf(solstice1);
  const int k0 = zone.LunationHolding(solsticeDay0, solstice0);
  const int k1 = zone.LunationHolding(solsticeDay1, solstice1);

  LunarYear ly{};
  ly.solsticeYear = solsticeYear;
  // Twelve or thirteen lunations lie between two solstices; the bounds keep the arrays
  // safe even so.
  ly.monthCount = k1 - k0 < 12 ? 12 : (k1 - k0 > 13 ? 13 : k1 - k0);
  for (int i = 0; i <= ly.monthCount; ++i) ly.start[i] = zone.NewMoonDay(k0 + i);

  // With thirteen months the first one after month 11 without a principal term is the
  // leap month. Terms 1..11 fall between the solstices, so months 1..12 cannot all hold
  // one; the terms are found in order only as far as that month.
  int leapIndex = -1;
  if (ly.monthCount == 13) {
    int term = 1;
    std::int64_t termDay = zone.DayOf(PrincipalTerm(term, solstice0));
    for (int i = 1; i < 13 && leapIndex < 0; ++i) {
      while (termDay < ly.start[i] && term < 11) {
        termDay = zone.DayOf(PrincipalTerm(++term, solstice0));
      }
      if (termDay < ly.start[i] || termDay >= ly.start[i + 1]) leapIndex = i;
    }
  }

  int number = 11;
  for (int i = 0; i < ly.monthCount; ++i) {
    ly.leap[i] = i == leapIndex;
    if (i > 0 && !ly.leap[i]) number = number % 12 + 1;
    ly.number[i] = static_cast<signed char>(number);
  }
  return ly;
}

bool LunarDateIn(const LunarYear& ly, std::int64_t day, LunarDate* out) {
  if (day < ly.start[0] || day >= ly.start[ly.monthCount]) return false;
  int i = 0;
  while (day >= ly.start[i + 1]) ++i;
  *out = {ly.leap[i], ly.number[i], static_cast<int>(day - ly.start[i] + 1)};
  return true;
}

}  // namespace mirt
