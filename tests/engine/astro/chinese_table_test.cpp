// The same month rules in China's time zone (UTC+8) give the Chinese calendar, whose
// published table for 1900..2100 checks the new moon days and leap months of two
// centuries against an independent source.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <tuple>

#include "engine/astro/lunisolar.h"
#include "engine/base/civil.h"

namespace mirt {
namespace {

// One word per lunar year from 1900 (new year 1900-01-31), as the table of the Hong Kong
// Observatory's data is commonly packed: bits 15..4 tell whether months 1..12 have 30
// days, bits 3..0 give the leap month (0 for none), bit 16 whether it has 30 days.
constexpr std::uint32_t kYears[] = {
    0x04bd8, 0x04ae0, 0x0a570, 0x054d5, 0x0d260, 0x0d950, 0x16554, 0x056a0, 0x09ad0, 0x055d2,
    0x04ae0, 0x0a5b6, 0x0a4d0, 0x0d250, 0x1d255, 0x0b540, 0x0d6a0, 0x0ada2, 0x095b0, 0x14977,
    0x04970, 0x0a4b0, 0x0b4b5, 0x06a50, 0x06d40, 0x1ab54, 0x02b60, 0x09570, 0x052f2, 0x04970,
    0x06566, 0x0d4a0, 0x0ea50, 0x06e95, 0x05ad0, 0x02b60, 0x186e3, 0x092e0, 0x1c8d7, 0x0c950,
    0x0d4a0, 0x1d8a6, 0x0b550, 0x056a0, 0x1a5b4, 0x025d0, 0x092d0, 0x0d2b2, 0x0a950, 0x0b557,
    0x06ca0, 0x0b550, 0x15355, 0x04da0, 0x0a5d0, 0x14573, 0x052d0, 0x0a9a8, 0x0e950, 0x06aa0,
    0x0aea6, 0x0ab50, 0x04b60, 0x0aae4, 0x0a570, 0x05260, 0x0f263, 0x0d950, 0x05b57, 0x056a0,
    0x096d0, 0x04dd5, 0x04ad0, 0x0a4d0, 0x0d4d4, 0x0d250, 0x0d558, 0x0b540, 0x0b5a0, 0x195a6,
    0x095b0, 0x049b0, 0x0a974, 0x0a4b0, 0x0b27a, 0x06a50, 0x06d40, 0x0af46, 0x0ab60, 0x09570,
    0x04af5, 0x04970, 0x064b0, 0x074a3, 0x0ea50, 0x06b58, 0x05ac0, 0x0ab60, 0x096d5, 0x092e0,
    0x0c960, 0x0d954, 0x0d4a0, 0x0da50, 0x07552, 0x056a0, 0x0abb7, 0x025d0, 0x092d0, 0x0cab5,
    0x0a950, 0x0b4a0, 0x0baa4, 0x0ad50, 0x055d9, 0x04ba0, 0x0a5b0, 0x15176, 0x052b0, 0x0a930,
    0x07954, 0x06aa0, 0x0ad50, 0x05b52, 0x04b60, 0x0a6e6, 0x0a4e0, 0x0d260, 0x0ea65, 0x0d530,
    0x05aa0, 0x076a3, 0x096d0, 0x04bd7, 0x04ad0, 0x0a4d0, 0x1d0b6, 0x0d250, 0x0d520, 0x0dd45,
    0x0b5a0, 0x056d0, 0x055b2, 0x049b0, 0x0a577, 0x0a4b0, 0x0aa50, 0x1b255, 0x06d20, 0x0ada0,
    0x14b63, 0x09370, 0x049f8, 0x04970, 0x064b0, 0x168a6, 0x0ea50, 0x06b20, 0x1a6c4, 0x0aae0,
    0x092e0, 0x0d2e3, 0x0c960, 0x0d557, 0x0d4a0, 0x0da50, 0x05d55, 0x056a0, 0x0a6d0, 0x055d4,
    0x052d0, 0x0a9b8, 0x0a950, 0x0b4a0, 0x0b6a6, 0x0ad50, 0x055a0, 0x0aba4, 0x0a5b0, 0x052b0,
    0x0b273, 0x06930, 0x07337, 0x06aa0, 0x0ad50, 0x14b55, 0x04b60, 0x0a570, 0x054e4, 0x0d160,
    0x0e968, 0x0d520, 0x0daa0, 0x16aa6, 0x056d0, 0x04ae0, 0x0a9d4, 0x0a2d0, 0x0d150, 0x0f252,
    0x0d520,
};

// The table's months that these rules place otherwise, by the table's first day:
// - new moons between 16:00 and 16:09 UT, minutes after midnight at UTC+8, which the
//   table (reckoning older years in Beijing's local time) puts a day earlier:
//   1914-11-17, 1916-02-03, 1920-11-10, 1933-07-22 and 1978-09-02;
// - two slips of the table, new moons at 12:30 and 08:12 UT that it puts a day late:
//   1954-11-26, 1956-12-03;
// - 2033, where the table has a leap 7th month instead of the leap 11th of the resolved
//   calendar: the months from 2033-08-25;
// - 2097-08-07, a new moon 80 s after midnight at UTC+8 (16:01:20 UT), which the table,
//   with a larger delta T forecast, puts a day earlier.
const std::set<std::tuple<int, int, int>> kKnownDifferences = {
    {1914, 11, 17}, {1916, 2, 3},   {1920, 11, 10}, {1933, 7, 22}, {1954, 11, 26},
    {1956, 12, 3},  {1978, 9, 2},   {2033, 8, 25},  {2033, 9, 23}, {2033, 10, 23},
    {2033, 11, 22}, {2033, 12, 22}, {2097, 8, 7},
};

TEST(ChineseCalendarTable, EveryMonthOf1900To2100AgreesAtUtcPlus8) {
  std::set<std::tuple<std::int64_t, int, bool>> computed;  // first day, number, leap
  for (int year = 1899; year <= 2100; ++year) {
    const LunarYear ly = BuildLunarYear(year, 8.0 / 24.0);
    for (int i = 0; i < ly.monthCount; ++i)
      computed.insert({ly.start[i], ly.number[i], ly.leap[i]});
  }
  std::set<std::tuple<int, int, int>> differences;
  auto check = [&](std::int64_t first, int number, bool leap) {
    if (computed.count({first, number, leap}) == 0) {
      const CivilDate c = CivilFromDays(first);
      differences.insert({c.year, c.month, c.day});
    }
  };
  std::int64_t first = DaysFromCivil(1900, 1, 31);
  for (std::uint32_t packed : kYears) {
    const int leapMonth = static_cast<int>(packed & 0xF);
    for (int month = 1; month <= 12; ++month) {
      check(first, month, false);
      first += packed & (0x10000u >> month) ? 30 : 29;
      if (month == leapMonth) {
        check(first, month, true);
        first += packed & 0x10000u ? 30 : 29;
      }
    }
  }
  EXPECT_EQ(differences, kKnownDifferences);
}

}  // namespace
}  // namespace mirt
