// The stored days of the Sun's events and the stored lunations of 1873..2100.
#include "engine/astro/koyomi_table.h"

namespace mirt {

namespace {

#include "engine/astro/koyomi_table.inc"

constexpr int kYears = kLastKoyomiYear - kFirstKoyomiYear + 1;
static_assert(sizeof kSolarEventDays / sizeof kSolarEventDays[0] == kYears);
constexpr int kLunationCount = sizeof kLunations / sizeof kLunations[0];

// The mean synodic month in days, for the first guess of a day's lunation.
constexpr double kSynodicMonth = 29.530588861;

}  // namespace

int TableSolarEventDayOfYear(int year, int event) {
  if (year < kFirstKoyomiYear || year > kLastKoyomiYear || event < 0 ||
      event >= kSolarEventCount)
    return -1;
  return kSolarEventDays[year - kFirstKoyomiYear][event];
}

int FirstTableLunation() { return kFirstLunation; }
int LastTableLunation() { return kFirstLunation + kLunationCount - 1; }

const Lunation* TableLunation(int k) {
  const int i = k - kFirstLunation;
  return i >= 0 && i < kLunationCount ? &kLunations[i] : nullptr;
}

const Lunation* TableLunationOf(std::int64_t day) {
  if (day < kLunations[0].newMoonDay || day >= kLunations[kLunationCount - 1].newMoonDay)
    return nullptr;
  // A guess from the mean month, then steps: the true new moons stray less than a day.
  int i = static_cast<int>((day - kLunations[0].newMoonDay) / kSynodicMonth);
  if (i > kLunationCount - 2) i = kLunationCount - 2;
  while (i > 0 && kLunations[i].newMoonDay > day) --i;
  while (i + 1 < kLunationCount && kLunations[i + 1].newMoonDay <= day) ++i;
  return &kLunations[i];
}

}  // namespace mirt
