// Walks every day of the calendar's range against an independent day count.
#include <gtest/gtest.h>

#include "engine/mirtcore.h"

namespace {

// The successor of a date by the Gregorian rules, written without any day-count formula.
struct Ymd {
  int y, m, d;
};

int MonthLength(int y, int m) {
  static const int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : kLength[m - 1];
}

Ymd Next(Ymd v) {
  if (++v.d > MonthLength(v.y, v.m)) {
    v.d = 1;
    if (++v.m > 12) {
      v.m = 1;
      ++v.y;
    }
  }
  return v;
}

TEST(DateWalk, EveryDayOfTheRangeAgreesWithAnIndependentCount) {
  const DateRecord first = {15, 10, 1582, 5, 0, 0};
  Ymd v{1582, 10, 15};
  int weekday = 5;  // 1582-10-15 was a Friday
  int count = 0;
  int failures = 0;
  for (;;) {
    DateRecord r = {v.d, v.m, v.y, 0, 0, 0};
    int y = v.y, m = v.m, d = v.d;
    AddDaysToDate(1, &y, &m, &d);
    Ymd n = Next(v);
    bool ok = WeekdayOf(v.y, v.m, v.d) == weekday && DaysBetween(&r, &first) == count &&
              GetDaysInMonth(v.m, v.y) == MonthLength(v.y, v.m) &&
              CheckDate(v.y, v.m, v.d) == DATE_VALID && y == n.y && m == n.m && d == n.d;
    if (!ok && ++failures <= 5) ADD_FAILURE() << v.y << "-" << v.m << "-" << v.d;
    if (v.y == 9999 && v.m == 12 && v.d == 31) break;
    v = n;
    weekday = (weekday + 1) % 7;
    ++count;
  }
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(count, 3074323);  // days from 1582-10-15 to 9999-12-31
  EXPECT_EQ(CheckDate(10000, 1, 1), DATE_AFTER_RANGE);
}

TEST(DateWalk, AddDaysMatchesTheWalkOverLongJumps) {
  int y = 1582, m = 10, d = 15;
  AddDaysToDate(3074323, &y, &m, &d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 99991231);
  AddDaysToDate(-3074324, &y, &m, &d);
  EXPECT_EQ(y * 10000 + m * 100 + d, 15821014);  // beyond the range, for CheckDate to see
  EXPECT_EQ(CheckDate(y, m, d), DATE_DAY_BEFORE);
}

}  // namespace
