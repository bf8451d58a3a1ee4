// The stored equinox days, and the stored lunar months, unpacked at compile time into one entry per month so that a
// day's month is found by a guess from the mean month and a step or two.
#include "engine/astro/lunar_month_table.h"

#include <array>

namespace mirt {

namespace {

#include "engine/astro/lunar_month_table.inc"

constexpr int kYears = kLastTableSolsticeYear - kFirstTableSolsticeYear + 1;
static_assert(sizeof kPackedYears / sizeof kPackedYears[0] == kYears);
static_assert(sizeof kPackedEquinoxDays ==
              kLastTableEquinoxYear - kFirstTableEquinoxYear + 1);

constexpr int LeapIndex(std::uint32_t word) { return static_cast<int>(word >> 13 & 0xF); }
constexpr int MonthCount(std::uint32_t word) { return LeapIndex(word) != 0 ? 13 : 12; }
constexpr int MonthLength(std::uint32_t word, int i) { return word >> i & 1 ? 30 : 29; }

constexpr int CountMonths() {
  int n = 0;
  for (std::uint32_t word : kPackedYears) n += MonthCount(word);
  return n;
}

struct Month {
  std::int32_t start;  // first day (day count of engine/civil.h)
  signed char number;
  bool leap;
};

// Every month, and one more entry holding the first day after the last.
constexpr std::array<Month, CountMonths() + 1> Unpack() {
  std::array<Month, CountMonths() + 1> months{};
  std::int32_t start = kFirstMonthStart;
  int m = 0;
  for (std::uint32_t word : kPackedYears) {
    int number = 11;
    for (int i = 0; i < MonthCount(word); ++i) {
      const bool leap = LeapIndex(word) != 0 && i == LeapIndex(word);
      if (i > 0 && !leap) number = number % 12 + 1;
      months[m++] = {start, static_cast<signed char>(number), leap};
      start += MonthLength(word, i);
    }
  }
  months[m] = {start, 0, false};
  return months;
}

constexpr auto kMonths = Unpack();
constexpr int kMonthCount = static_cast<int>(kMonths.size()) - 1;

}  // namespace

std::uint32_t PackLunarYear(const LunarYear& ly) {
  std::uint32_t word = 0;
  for (int i = 0; i < ly.monthCount; ++i) {
    if (ly.start[i + 1] - ly.start[i] == 30) word |= 1u << i;
    if (ly.leap[i]) word |= static_cast<std::uint32_t>(i) << 13;
  }
  return word;
}

LunarYear TableLunarYear(int solsticeYear) {
  LunarYear ly{};
  ly.solsticeYear = solsticeYear;
  int m = 0;
  for (int y = kFirstTableSolsticeYear; y < solsticeYear; ++y) {
    m += MonthCount(kPackedYears[y - kFirstTableSolsticeYear]);
  }
  ly.monthCount = MonthCount(kPackedYears[solsticeYear - kFirstTableSolsticeYear]);
  for (int i = 0; i <= ly.monthCount; ++i) {
    ly.start[i] = kMonths[m + i].start;
    if (i < ly.monthCount) {
      ly.number[i] = kMonths[m + i].number;
      ly.leap[i] = kMonths[m + i].leap;
    }
  }
  return ly;
}

std::uint8_t PackEquinoxDays(int vernalDay, int autumnalDay) {
  return static_cast<std::uint8_t>((vernalDay - 19) | (autumnalDay - 21) << 2);
}

bool TableEquinoxDays(int year, int* vernalDay, int* autumnalDay) {
  if (year < kFirstTableEquinoxYear || year > kLastTableEquinoxYear) return false;
  const int byte = kPackedEquinoxDays[year - kFirstTableEquinoxYear];
  *vernalDay = 19 + (byte & 3);
  *autumnalDay = 21 + (byte >> 2 & 3);
  return true;
}

bool TableLunarDate(std::int64_t day, LunarDate* out) {
  if (day < kMonths[0].start || day >= kMonths[kMonthCount].start) return false;
  // Months are 29 or 30 days, so the guess from the mean month is off by a step or two.
  int m = static_cast<int>(static_cast<double>(day - kMonths[0].start) / 29.530588861);
  if (m >= kMonthCount) m = kMonthCount - 1;
  while (kMonths[m].start > day) --m;
  while (kMonths[m + 1].start <= day) ++m;
  *out = {kMonths[m].leap, kMonths[m].number, static_cast<int>(day - kMonths[m].start + 1)};
  return true;
}

}  // namespace mirt
