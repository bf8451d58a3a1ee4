// Equinox days through the engine's exports, against the published Japanese tables.
#include <gtest/gtest.h>

#include <climits>

#include "engine/mirtcore.h"

namespace {

// From firstYear until the next row, the day of the month by year mod 4, as the National
// Astronomical Observatory of Japan's tables of 春分日 and 秋分日 (JST) give them.
struct Span {
  int firstYear;
  int day[4];
};

constexpr Span kVernal[] = {
    {1892, {20, 20, 20, 21}}, {1900, {21, 21, 21, 22}}, {1924, {21, 21, 21, 21}},
    {1960, {20, 21, 21, 21}}, {1992, {20, 20, 21, 21}}, {2024, {20, 20, 20, 21}},
    {2056, {20, 20, 20, 20}}, {2092, {19, 20, 20, 20}},
};
constexpr Span kAutumnal[] = {
    {1888, {22, 23, 23, 23}}, {1900, {23, 24, 24, 24}}, {1920, {23, 23, 24, 24}},
    {1948, {23, 23, 23, 24}}, {1980, {23, 23, 23, 23}}, {2012, {22, 23, 23, 23}},
    {2044, {22, 22, 23, 23}}, {2076, {22, 22, 22, 23}},
};

template <int N>
int PublishedDay(const Span (&spans)[N], int year) {
  int day = 0;
  for (const Span& s : spans) {
    if (year >= s.firstYear) day = s.day[year % 4];
  }
  return day;
}

TEST(EquinoxDays, MatchThePublishedTablesFrom1892To2099) {
  for (int year = 1892; year <= 2099; ++year) {
    EXPECT_EQ(GetVernalEquinoxDay(year), PublishedDay(kVernal, year)) << year;
    EXPECT_EQ(GetAutumnalEquinoxDay(year), PublishedDay(kAutumnal, year)) << year;
  }
}

// Instants within a minute of midnight, which the tables above settle: the vernal
// equinoxes of 1894 (33 s before) and 1927 (52 s before), the autumnal one of 1917
// (14 s after, the 24th).
TEST(EquinoxDays, NearMidnightCases) {
  EXPECT_EQ(GetVernalEquinoxDay(1894), 20);
  EXPECT_EQ(GetVernalEquinoxDay(1927), 21);
  EXPECT_EQ(GetAutumnalEquinoxDay(1917), 24);
}

TEST(EquinoxDays, EveryYearOfTheRangeHasAPlausibleDay) {
  // Far from our era the Gregorian rule and delta T's parabola move the days a little.
  for (int year = 1582; year <= 9999; ++year) {
    const int vernal = GetVernalEquinoxDay(year);
    const int autumnal = GetAutumnalEquinoxDay(year);
    ASSERT_TRUE(vernal >= 14 && vernal <= 24) << year << ": " << vernal;
    ASSERT_TRUE(autumnal >= 10 && autumnal <= 26) << year << ": " << autumnal;
  }
}

TEST(EquinoxDays, YearsOutsideTheRangeHaveNone) {
  for (int year : {INT_MIN, -1, 0, 1581, 10000, INT_MAX}) {
    EXPECT_EQ(GetVernalEquinoxDay(year), 0) << year;
    EXPECT_EQ(GetAutumnalEquinoxDay(year), 0) << year;
  }
}

}  // namespace
