// The day's facts from the stored tables, and the engine's exports of them: the term on
// its day, the 雑節 by their definitions over the terms and the 干支, the phase on its
// day and the age at noon JST.
#include "engine/astro/koyomi.h"

#include <initializer_list>

#include "engine/astro/koyomi_table.h"
#include "engine/base/civil.h"

namespace mirt {

namespace {

constexpr int kStemBo = 4;    // 戊
constexpr int kStemKi = 9;    // 癸
constexpr int kBranchUshi = 1;  // 丑
constexpr int kMinutesPerDay = 1440;

constexpr int kVernalEvent = 0, kAutumnalEvent = 12, kRisshunEvent = 21;
// Each 土用 runs from its 土用入り to the day before the next season's first term:
// 立夏, 立秋, 立冬 and 立春.
constexpr int kSeasonStartEvents[4] = {3, 9, 15, 21};

// The 社日 of an equinox day: the nearest 戊 day, the earlier of two when the equinox day
// itself is a 癸 day (both 戊 days are then five days away).
std::int64_t ShanichiOf(std::int64_t equinox) {
  const int stem = SexagenaryOfDay(equinox) % 10;
  if (stem == kStemKi) return equinox - 5;
  int offset = (kStemBo - stem + 10) % 10;  // to the next 戊 day, 0..9
  if (offset > 5) offset -= 10;
  return equinox + offset;
}

int ZassetsuOf(std::int64_t day, int year) {
  const std::int64_t newYear = DaysFromCivil(year, 1, 1);
  auto eventDay = [&](int event) { return newYear + TableSolarEventDayOfYear(year, event); };
  int bits = 0;
  const std::int64_t risshun = eventDay(kRisshunEvent);
  if (day == risshun - 1) bits |= KOYOMI_SETSUBUN;
  for (int event : {kVernalEvent, kAutumnalEvent}) {
    const std::int64_t equinox = eventDay(event);
    if (day == equinox - 3) bits |= KOYOMI_HIGAN_IRI;
    if (day == equinox + 3) bits |= KOYOMI_HIGAN_AKE;
    if (day == ShanichiOf(equinox)) bits |= KOYOMI_SHANICHI;
  }
  // 立春 is the first day of the count.
  if (day == risshun + 87) bits |= KOYOMI_HACHIJUHACHIYA;
  if (day == risshun + 209) bits |= KOYOMI_NIHYAKUTOKA;
  if (day == risshun + 219) bits |= KOYOMI_NIHYAKUHATSUKA;
  if (day == eventDay(kNyubaiEvent)) bits |= KOYOMI_NYUBAI;
  if (day == eventDay(kHangeshoEvent)) bits |= KOYOMI_HANGESHO;
  const bool ushi = SexagenaryOfDay(day) % 12 == kBranchUshi;
  for (int season = 0; season < 4; ++season) {
    const std::int64_t doyo = eventDay(kFirstDoyoEvent + season);
    if (day == doyo) bits |= KOYOMI_DOYO_IRI;
    if (ushi && day >= doyo && day < eventDay(kSeasonStartEvents[season]))
      bits |= KOYOMI_DOYO_USHI;
  }
  return bits;
}

int SolarTermOf(std::int64_t day, int year) {
  const int dayOfYear = static_cast<int>(day - DaysFromCivil(year, 1, 1));
  for (int term = 0; term < kSolarTermCount; ++term) {
    if (TableSolarEventDayOfYear(year, term) == dayOfYear) return term;
  }
  return -1;
}

// The phase falling on the day and the age at noon; false when the day has no stored
// lunation around it.
bool MoonOf(std::int64_t day, int* phase, int* ageTenths) {
  const Lunation* l = TableLunationOf(day);
  if (l == nullptr) return false;
  *phase = -1;
  const std::int64_t sinceNewMoon = day - l->newMoonDay;
  if (sinceNewMoon == 0) *phase = 0;
  for (int q = 0; q < 3; ++q) {
    if (sinceNewMoon == l->quarterDays[q]) *phase = q + 1;
  }
  // Noon comes before a new moon of the afternoon: the age is then the last lunation's.
  std::int64_t minutes = sinceNewMoon * kMinutesPerDay + kMinutesPerDay / 2 - l->newMoonMinute;
  if (minutes < 0) {
    if (l == TableLunation(FirstTableLunation())) return false;
    const Lunation* before = l - 1;
    minutes = (day - before->newMoonDay) * kMinutesPerDay + kMinutesPerDay / 2 - before->newMoonMinute;
  }
  *ageTenths = static_cast<int>((minutes * 10 + kMinutesPerDay / 2) / kMinutesPerDay);
  return true;
}

}  // namespace

DayKoyomi KoyomiOfDay(std::int64_t day) {
  DayKoyomi out{-1, 0, -1, -1, -1};
  if (!IsInRange(day)) return out;
  out.sexagenary = SexagenaryOfDay(day);
  const int year = static_cast<int>(CivilFromDays(day).year);
  if (year < kFirstKoyomiYear || year > kLastKoyomiYear) return out;
  out.solarTerm = SolarTermOf(day, year);
  out.zassetsu = ZassetsuOf(day, year);
  int phase = -1, age = -1;
  if (MoonOf(day, &phase, &age)) {
    out.moonPhase = phase;
    out.moonAgeTenths = age;
  }
  return out;
}

}  // namespace mirt

using namespace mirt;

extern "C" {

int GetDayKoyomi(int year, int month, int day, DayKoyomi* out) {
  DayKoyomi facts{-1, 0, -1, -1, -1};
  const bool valid = IsExistingDate(year, month, day) && IsInRange(DaysFromCivil(year, month, day));
  if (valid) facts = KoyomiOfDay(DaysFromCivil(year, month, day));
  if (out != nullptr) *out = facts;
  return valid ? 1 : 0;
}

int GetMonthKoyomi(int year, int month, DayKoyomi* out, int capacity) {
  if (out == nullptr || month < 1 || month > 12) return 0;
  const int days = DaysInMonth(year, month);
  if (capacity < days) return 0;
  const std::int64_t first = DaysFromCivil(year, month, 1);
  if (!IsInRange(first) && !IsInRange(first + days - 1)) return 0;
  for (int d = 0; d < days; ++d) out[d] = KoyomiOfDay(first + d);
  return days;
}

}  // extern "C"
