// Lunar dates and rokuyou through the engine's exports: lunar new years, the fixed points
// of 1873 and 2033, rokuyou of known days, the years served, bad input, and the shape of
// every month from 1873 to 2100, also from two threads at once.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <thread>

#include "engine/mirtcore.h"

namespace {

struct Lunar {
  int leap, month, day;
  bool operator==(const Lunar&) const = default;
};

struct Case {
  int year, month, day;
};

std::ostream& operator<<(std::ostream& os, const Lunar& l) {
  return os << (l.leap ? "leap " : "") << l.month << "/" << l.day;
}

Lunar LunarOf(int year, int month, int day) {
  Lunar l{-1, -1, -1};
  EXPECT_EQ(GetLunarDate(year, month, day, &l.leap, &l.month, &l.day), 1)
      << year << "-" << month << "-" << day;
  return l;
}

// Gregorian dates of lunar 1/1 (旧正月). Published dates of the Chinese calendar (Hong Kong
// Observatory) for years whose new moon is not between 15:00 and 16:00 UT, where China and
// Japan agree, and the Japanese dates where it is: 1997 (02-07 15:06 UT), 2027 (02-06
// 15:56 UT) and 2028 (01-26 15:12 UT) begin a day later in JST.
constexpr Case kLunarNewYears[] = {
    {1900, 1, 31}, {1905, 2, 4},  {1907, 2, 13}, {1910, 2, 10}, {1914, 1, 26}, {1915, 2, 14},
    {1920, 2, 20}, {1921, 2, 8},  {1925, 1, 24}, {1928, 1, 23}, {1930, 1, 30}, {1935, 2, 4},
    {1940, 2, 8},  {1942, 2, 15}, {1945, 2, 13}, {1949, 1, 29}, {1950, 2, 17}, {1955, 1, 24},
    {1956, 2, 12}, {1960, 1, 28}, {1963, 1, 25}, {1965, 2, 2},  {1970, 2, 6},  {1975, 2, 11},
    {1977, 2, 18}, {1980, 2, 16}, {1984, 2, 2},  {1985, 2, 20}, {1990, 1, 27}, {1991, 2, 15},
    {1995, 1, 31}, {1997, 2, 8},  {1998, 1, 28}, {2000, 2, 5},  {2005, 2, 9},  {2010, 2, 14},
    {2012, 1, 23}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28}, {2018, 2, 16}, {2019, 2, 5},
    {2020, 1, 25}, {2024, 2, 10}, {2025, 1, 29}, {2026, 2, 17}, {2027, 2, 7},  {2028, 1, 27},
    {2030, 2, 3},  {2033, 1, 31}, {2035, 2, 8},  {2040, 2, 12}, {2045, 2, 17}, {2047, 1, 26},
    {2050, 1, 23}, {2054, 2, 8},  {2055, 1, 28}, {2060, 2, 2},  {2065, 2, 5},  {2068, 2, 3},
    {2070, 2, 11}, {2075, 2, 15}, {2080, 1, 22}, {2082, 1, 29}, {2085, 1, 26}, {2090, 1, 30},
    {2095, 2, 5},  {2096, 1, 25}, {2100, 2, 9},
};

TEST(LunarDates, LunarNewYears) {
  for (const Case& c : kLunarNewYears) {
    EXPECT_EQ(LunarOf(c.year, c.month, c.day), (Lunar{0, 1, 1})) << c.year;
    int y = c.year, m = c.month, d = c.day;
    AddDaysToDate(-1, &y, &m, &d);
    const Lunar eve = LunarOf(y, m, d);
    EXPECT_TRUE(eve.month == 12 && eve.day >= 29) << c.year << ": the eve is " << eve;
  }
}

TEST(LunarDates, FixedPoints) {
  // The first day of the Gregorian calendar in Japan was Meiji 5, month 12, day 3.
  EXPECT_EQ(LunarOf(1873, 1, 1), (Lunar{0, 12, 3}));
  // 2033: the month without a principal term after the winter solstice is the leap 11th.
  EXPECT_EQ(LunarOf(2033, 11, 22), (Lunar{0, 11, 1}));
  EXPECT_EQ(LunarOf(2033, 12, 21), (Lunar{0, 11, 30}));
  EXPECT_EQ(LunarOf(2033, 12, 22), (Lunar{1, 11, 1}));
  EXPECT_EQ(LunarOf(2034, 1, 20), (Lunar{0, 12, 1}));
  EXPECT_EQ(LunarOf(2034, 2, 19), (Lunar{0, 1, 1}));
}

// New moons within two minutes of JST midnight, settled by the ephemeris and the delta T
// of docs/lunisolar.md: 2074-08-23 (9 s after) and 2097-01-14 (88 s after) begin months,
// 2051-11-03 (40 s before) and 2017-02-26 (97 s before) too.
TEST(LunarDates, MonthsBegunByNewMoonsNearMidnight) {
  for (const Case& c : {Case{2017, 2, 26}, Case{2051, 11, 3}, Case{2074, 8, 23},
                        Case{2097, 1, 14}}) {
    EXPECT_EQ(LunarOf(c.year, c.month, c.day).day, 1) << c.year;
    int y = c.year, m = c.month, d = c.day;
    AddDaysToDate(-1, &y, &m, &d);
    EXPECT_GE(LunarOf(y, m, d).day, 29) << c.year;
  }
}

const char* const kNames[6] = {
    "\x91\xE5\x88\xC0",  // 大安
    "\x90\xD4\x8C\xFB",  // 赤口
    "\x90\xE6\x8F\x9F",  // 先勝
    "\x97\x46\x88\xF8",  // 友引
    "\x90\xE6\x95\x89",  // 先負
    "\x95\xA7\x96\xC5",  // 仏滅
};

TEST(Rokuyou, KnownDays) {
  struct Known {
    Case date;
    int name;  // index into kNames
  };
  const Known kKnown[] = {
      {{2024, 2, 10}, 2},   // 1/1 先勝
      {{2024, 2, 11}, 3},   // 1/2 友引
      {{2024, 2, 12}, 4},   // 1/3 先負
      {{2024, 2, 13}, 5},   // 1/4 仏滅
      {{2024, 2, 14}, 0},   // 1/5 大安
      {{2024, 2, 15}, 1},   // 1/6 赤口
      {{2024, 1, 1}, 1},    // 11/20 赤口
      {{2023, 1, 1}, 4},    // 12/10 先負
      {{2033, 12, 21}, 5},  // 11/30 仏滅
      {{2033, 12, 22}, 0},  // leap 11/1 大安
  };
  for (const Known& k : kKnown) {
    EXPECT_EQ(std::string(GetRokuyouName(k.date.year, k.date.month, k.date.day)), kNames[k.name])
        << k.date.year << "-" << k.date.month << "-" << k.date.day;
  }
}

TEST(Rokuyou, YearsServed) {
  for (int year : {1873, 1990, 2033, 2100}) EXPECT_EQ(HasRokuyou(year), 1) << year;
  for (int year : {INT_MIN, 0, 1582, 1872, 2101, 9999, INT_MAX}) {
    EXPECT_EQ(HasRokuyou(year), 0) << year;
    EXPECT_STREQ(GetRokuyouName(year, 6, 1), "") << year;
    int leap = -7, month = -7, day = -7;
    EXPECT_EQ(GetLunarDate(year, 6, 1, &leap, &month, &day), 0) << year;
    EXPECT_TRUE(leap == -7 && month == -7 && day == -7) << "outputs written for " << year;
  }
  EXPECT_STREQ(GetRokuyouName(1872, 12, 31), "");
  EXPECT_STRNE(GetRokuyouName(1873, 1, 1), "");
  EXPECT_STRNE(GetRokuyouName(2100, 12, 31), "");
  EXPECT_STREQ(GetRokuyouName(2101, 1, 1), "");
}

TEST(Rokuyou, DaysThatDoNotExist) {
  const Case kBad[] = {{2024, 2, 30},           {2023, 2, 29}, {2024, 0, 1},
                       {2024, 13, 1},           {2024, 1, 0},  {2024, 1, 32},
                       {2024, INT_MIN, INT_MAX}};
  for (const Case& c : kBad) {
    EXPECT_STREQ(GetRokuyouName(c.year, c.month, c.day), "") << c.month << "/" << c.day;
    int leap, month, day;
    EXPECT_EQ(GetLunarDate(c.year, c.month, c.day, &leap, &month, &day), 0);
  }
  EXPECT_EQ(GetLunarDate(2024, 2, 10, nullptr, nullptr, nullptr), 1);
}

// Walks every day from 1873 to 2100 and checks the shape of the calendar: days count up
// by one within a month of 29 or 30 days; a new month is the next number, or the leap
// month of the same number; rokuyou follows the lunar date. Returns a digest of it all.
std::uint64_t WalkAll(int* leapMonths) {
  std::uint64_t digest = 1469598103934665603ull;  // FNV-1a
  *leapMonths = 0;
  int y = 1873, m = 1, d = 1;
  Lunar prev = LunarOf(y, m, d);
  for (AddDaysToDate(1, &y, &m, &d); y <= 2100; AddDaysToDate(1, &y, &m, &d)) {
    const Lunar l = LunarOf(y, m, d);
    if (l.day == 1) {
      EXPECT_TRUE(prev.day == 29 || prev.day == 30) << y << "-" << m << "-" << d;
      const bool leapFollows = l.leap && !prev.leap && l.month == prev.month;
      const bool nextFollows = !l.leap && l.month == prev.month % 12 + 1;
      EXPECT_TRUE(leapFollows || nextFollows)
          << y << "-" << m << "-" << d << ": " << prev << " then " << l;
      *leapMonths += l.leap;
    } else {
      EXPECT_TRUE(l.day == prev.day + 1 && l.month == prev.month && l.leap == prev.leap)
          << y << "-" << m << "-" << d << ": " << prev << " then " << l;
    }
    EXPECT_STREQ(GetRokuyouName(y, m, d), kNames[(l.month + l.day) % 6]);
    digest = (digest ^ static_cast<std::uint64_t>(l.leap * 1000 + l.month * 40 + l.day)) *
             1099511628211ull;
    prev = l;
  }
  return digest;
}

TEST(LunarDates, EveryMonthFrom1873To2100HasItsShape) {
  int leapMonths = 0;
  WalkAll(&leapMonths);
  // Seven leap months in nineteen years: about 84 in these 228.
  EXPECT_NEAR(leapMonths, 84, 1);
}

TEST(LunarDates, TwoThreadsGetTheSameDates) {
  int leapMonths = 0;
  const std::uint64_t alone = WalkAll(&leapMonths);
  std::uint64_t first = 0, second = 0;
  int ignored1 = 0, ignored2 = 0;
  std::thread a([&] { first = WalkAll(&ignored1); });
  std::thread b([&] { second = WalkAll(&ignored2); });
  a.join();
  b.join();
  EXPECT_EQ(first, alone);
  EXPECT_EQ(second, alone);
}

}  // namespace
