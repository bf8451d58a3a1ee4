// Prints the instants the koyomi's facts rest on, for the check against an ephemeris
// (check_koyomi.py), one a line:
//   T|P  longitude|elongation  JDE(TT)  delta-T(s)  JST-day  day-given  seconds-after-JST-midnight
// "koyomi_instants facts FROM TO": every Sun's event of the years (the 24 terms and the
// longitudes of 入梅, 半夏生 and 土用入り) and every phase of the moon falling in them, with
// the day GetDayKoyomi gives it ("none" when no day near it does).
// "koyomi_instants equinoxes FROM TO": the equinoxes with the days of GetVernalEquinoxDay
// and GetAutumnalEquinoxDay.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include "engine/astro/koyomi_table.h"
#include "engine/astro/moon_phase.h"
#include "engine/astro/sun.h"
#include "engine/astro/time_scale.h"
#include "engine/base/civil.h"
#include "engine/mirtcore.h"

namespace {

using namespace mirt;

DayKoyomi FactsOf(std::int64_t day) {
  const CivilDate c = CivilFromDays(day);
  DayKoyomi k;
  GetDayKoyomi(static_cast<int>(c.year), c.month, c.day, &k);
  return k;
}

// The day within one of `near` that `holds` says has the fact.
std::optional<std::int64_t> DayGiven(std::int64_t near,
                                     const std::function<bool(const DayKoyomi&)>& holds) {
  for (std::int64_t d : {near, near - 1, near + 1}) {
    if (holds(FactsOf(d))) return d;
  }
  return std::nullopt;
}

void Print(char kind, int label, double jde, std::optional<std::int64_t> given) {
  const double deltaT = DeltaTSeconds(DecimalYearOf(jde));
  const std::int64_t day = JstDayOf(jde);
  const double jst = jde - deltaT / 86400.0 + kJstOffsetDays - kJulianDayOfSerialZero;
  const CivilDate c = CivilFromDays(day);
  char givenText[16] = "none";
  if (given) {
    const CivilDate g = CivilFromDays(*given);
    std::snprintf(givenText, sizeof givenText, "%04d-%02d-%02d", static_cast<int>(g.year),
                  g.month, g.day);
  }
  std::printf("%c %d %.8f %.3f %04d-%02d-%02d %s %.3f\n", kind, label, jde, deltaT,
              static_cast<int>(c.year), c.month, c.day, givenText,
              (jst - static_cast<double>(day)) * 86400.0);
}

double EventJde(int year, int event) {
  const double longitude = kSolarEventLongitudes[event];
  const double guess = JdeOfJstDay(DaysFromCivil(year, 1, 1)) +
                       NormalizeDegrees(longitude - 280.0) / 360.0 * 365.2422;
  return SolarLongitudeMoment(longitude, guess);
}

std::function<bool(const DayKoyomi&)> HoldsEvent(int event) {
  if (event < kSolarTermCount) return [event](const DayKoyomi& k) { return k.solarTerm == event; };
  int bit = KOYOMI_DOYO_IRI;
  if (event == kNyubaiEvent) bit = KOYOMI_NYUBAI;
  if (event == kHangeshoEvent) bit = KOYOMI_HANGESHO;
  return [bit](const DayKoyomi& k) { return (k.zassetsu & bit) != 0; };
}

void PrintFacts(int from, int to) {
  for (int year = from; year <= to; ++year) {
    for (int event = 0; event < kSolarEventCount; ++event) {
      const double jde = EventJde(year, event);
      Print('T', kSolarEventLongitudes[event], jde, DayGiven(JstDayOf(jde), HoldsEvent(event)));
    }
  }
  const std::int64_t first = DaysFromCivil(from, 1, 1);
  const std::int64_t last = DaysFromCivil(to, 12, 31);
  for (int k = LunationNear(JdeOfJstDay(first)) - 1;; ++k) {
    if (JstDayOf(MoonPhaseJde(k, 0)) > last) break;
    for (int q = 0; q < 4; ++q) {
      const double jde = MoonPhaseJde(k, q);
      const std::int64_t day = JstDayOf(jde);
      if (day < first || day > last) continue;
      Print('P', 90 * q, jde,
            DayGiven(day, [q](const DayKoyomi& f) { return f.moonPhase == q; }));
    }
  }
}

void PrintEquinoxes(int from, int to) {
  for (int year = from; year <= to; ++year) {
    const double vernal = EventJde(year, 0);
    const double autumnal = EventJde(year, 12);
    Print('T', 0, vernal, DaysFromCivil(year, 3, GetVernalEquinoxDay(year)));
    Print('T', 180, autumnal, DaysFromCivil(year, 9, GetAutumnalEquinoxDay(year)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: koyomi_instants facts|equinoxes FROM TO\n");
    return 2;
  }
  const int from = std::atoi(argv[2]);
  const int to = std::atoi(argv[3]);
  if (std::strcmp(argv[1], "facts") == 0) {
    PrintFacts(from, to);
  } else if (std::strcmp(argv[1], "equinoxes") == 0) {
    PrintEquinoxes(from, to);
  } else {
    return 2;
  }
  return 0;
}
