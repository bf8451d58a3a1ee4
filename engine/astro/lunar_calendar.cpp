// A small per-thread cache of solstice years: a month grid touches at most two of them,
// so with four slots paging never rebuilds one and a sweep builds each year once.
#include "engine/astro/lunar_calendar.h"

#include "engine/civil.h"

namespace mirt {

namespace {

constexpr int kSlots = 4;

struct YearCache {
  LunarYear years[kSlots];
  int used;
  int next;
};

// Zero-initialised plain data: nothing to construct or destroy per thread.
thread_local YearCache cache;

const LunarYear& CachedYear(int solsticeYear) {
  for (int i = 0; i < cache.used; ++i) {
    if (cache.years[i].solsticeYear == solsticeYear) return cache.years[i];
  }
  const int slot = cache.next;
  cache.next = (slot + 1) % kSlots;
  if (cache.used < kSlots) ++cache.used;
  cache.years[slot] = BuildLunarYear(solsticeYear);
  return cache.years[slot];
}

}  // namespace

LunarDate LunarDateOfDay(std::int64_t day) {
  // Month 11 begins between November 22 and December 22, so a day before November is in
  // the months of the previous year's solstice.
  const CivilDate c = CivilFromDays(day);
  int solsticeYear = c.year - 1;
  if (c.month >= 11 && day >= CachedYear(c.year).start[0]) solsticeYear = c.year;
  LunarDate out{};
  LunarDateIn(CachedYear(solsticeYear), day, &out);
  return out;
}

}  // namespace mirt
