// The selected date: setting, stepping, refusals at the range's ends, week selection.
#include <gtest/gtest.h>

#include "engine/mirtcore.h"

namespace {

// Checks a calendar core that keeps one selected date as state shared by the calls. The selection
// tests set that date, step or query it, and read it back through SelectedYmd, which packs it as
// yyyymmdd so that one comparison covers year, month and day. A refused call has to leave the date
// as it was. The era and arithmetic tests at the end pass their dates as arguments and select
// nothing.
DateRecord Date(int y, int m, int d, int fromToday = 0) { return {d, m, y, 0, fromToday, 0}; }

// ASSERT_EQ in a helper returns only from the helper, so a refused date here fails the test but
// does not stop it.
void Select(int y, int m, int d) {
  DateRecord r = Date(y, m, d);
  ASSERT_EQ(SetSelectedDate(&r), 1) << y << "-" << m << "-" << d;
}

int SelectedYmd() { return GetSelectedYear() * 10000 + GetSelectedMonth() * 100 + GetSelectedDay(); }

TEST(SelectedDate, RefusedDatesChangeNothing) {
  Select(2000, 2, 29);
  // Each date breaks one rule: the day before 1582-10-15, the year after 9999, 29 February in a
  // common year, month 13, month 0 and day 0.
  for (DateRecord bad : {Date(1582, 10, 14), Date(10000, 1, 1), Date(2001, 2, 29),
                         Date(2000, 13, 1), Date(2000, 0, 1), Date(2000, 1, 0)}) {
    EXPECT_EQ(SetSelectedDate(&bad), 0);
    EXPECT_EQ(SelectedYmd(), 20000229);
  }
  EXPECT_EQ(SetSelectedDate(nullptr), 0);
}

TEST(SelectedDate, RecordCarriesWeekdayAndDaysFromToday) {
  DateRecord r = Date(2026, 12, 18, -3);  // today is three days later
  ASSERT_EQ(SetSelectedDate(&r), 1);
  DateRecord out{};
  GetSelectedDate(&out);
  // Date left the weekday at 0, so the 5 (Friday) is worked out from the date, while the -3 comes
  // back as given.
  EXPECT_EQ(out.weekday, 5);
  EXPECT_EQ(out.daysFromToday, -3);
  // The move returns the new day of the month and carries the day count along: -3 + 1 = -2.
  ASSERT_EQ(MoveNextDay(0), 19);
  GetSelectedDate(&out);
  EXPECT_EQ(out.daysFromToday, -2);
  EXPECT_EQ(MatchesSelectedDate(&out), 1);

  DateRecord day[2] = {{21, 12, 2026, 1, 0, 0}, {}};
  ASSERT_EQ(SelectStoredToday(day), 1);
  GetSelectedDate(&out);
  EXPECT_EQ(out.day, 21);
  EXPECT_EQ(out.daysFromToday, 0);
  DateRecord empty[2] = {};
  EXPECT_EQ(SelectStoredToday(empty), 0);
}

struct StepCase {
  int from;            // yyyymmdd
  int (*move)(int);    // day or week move, or null for a month/year move below
  int (*monthMove)();  // month or year move
  int expect;          // yyyymmdd after, 0 when refused
};

int Prev(int l) { return MovePrevDay(l); }
int Next(int l) { return MoveNextDay(l); }
int PrevW(int l) { return MovePrevWeek(l); }
int NextW(int l) { return MoveNextWeek(l); }

TEST(SelectedDate, StepsAndRefusals) {
  // Month and year steps cut the day to the target month's length, 31 January to 29 February. A
  // target in October 1582 but before the 15th becomes the 15th, as from 10 November; one in an
  // earlier month is refused, as from 31 October.
  const StepCase cases[] = {
      {15821015, Prev, nullptr, 0},        {15821015, PrevW, nullptr, 0},
      {99991231, Next, nullptr, 0},        {99991225, NextW, nullptr, 0},
      {20240301, Prev, nullptr, 20240229}, {20231231, Next, nullptr, 20240101},
      {20240105, PrevW, nullptr, 20231229}, {20240131, nullptr, MoveNextMonth, 20240229},
      {20240331, nullptr, MovePrevMonth, 20240229}, {20240229, nullptr, MoveNextYear, 20250228},
      {20240229, nullptr, MovePrevYear, 20230228}, {99991201, nullptr, MoveNextMonth, 0},
      {99990101, nullptr, MoveNextYear, 0},  {15821115, nullptr, MovePrevMonth, 15821015},
      {15821110, nullptr, MovePrevMonth, 15821015}, {15830101, nullptr, MovePrevYear, 0},
      {15821031, nullptr, MovePrevMonth, 0},
  };
  for (const StepCase& c : cases) {
    Select(c.from / 10000, c.from / 100 % 100, c.from % 100);
    int result = c.move ? c.move(0) : c.monthMove();
    if (c.expect == 0) {
      EXPECT_EQ(result, 0) << c.from;
      EXPECT_EQ(SelectedYmd(), c.from) << c.from;
    } else {
      EXPECT_NE(result, 0) << c.from;
      EXPECT_EQ(SelectedYmd(), c.expect) << c.from;
      if (c.move) {
        EXPECT_EQ(result, c.expect % 100);
      }
    }
  }
}

TEST(SelectedDate, LeavesMonthChecks) {
  Select(2024, 2, 1);
  EXPECT_EQ(CheckPrevDayLeavesMonth(), 1);
  EXPECT_EQ(CheckPrevWeekLeavesMonth(), 1);
  EXPECT_EQ(CheckNextWeekLeavesMonth(), 0);
  Select(2024, 2, 23);
  EXPECT_EQ(CheckNextWeekLeavesMonth(), 1);  // 29 days in February 2024
  EXPECT_EQ(CheckNextDayLeavesMonth(), 0);
  Select(2024, 2, 29);
  EXPECT_EQ(CheckNextDayLeavesMonth(), 1);
  EXPECT_EQ(GetDaysInSelectedMonth(), 29);
  EXPECT_EQ(GetFirstWeekday(), 4);
  EXPECT_EQ(GetLastWeekday(), 4);
}

TEST(SelectedDate, MonthNeighbours) {
  Select(2024, 3, 31);
  DateRecord prev{}, next{};
  EXPECT_EQ(GetPrevMonthDate(&prev), 29);
  EXPECT_EQ(prev.year * 10000 + prev.month * 100 + prev.day, 20240229);
  EXPECT_EQ(prev.weekday, 4);
  EXPECT_EQ(GetNextMonthDate(&next), 30);
  EXPECT_EQ(next.year * 10000 + next.month * 100 + next.day, 20240430);
  // With the 5th selected, the result 31 is January's length; in the two cases above the length
  // equals the cut day.
  Select(9999, 12, 5);
  EXPECT_EQ(GetNextMonthDate(&next), 31);  // beyond the range: the record still tells
  EXPECT_EQ(next.year, 10000);
}

TEST(SelectedDate, DayAndWeekdaySelection) {
  Select(2026, 12, 18);  // a Friday
  // The result is the day selected before, 18; 0 means refused.
  EXPECT_EQ(SelectDayInMonth(31), 18);
  EXPECT_EQ(SelectDayInMonth(32), 0);
  EXPECT_EQ(IsSelectedDay(31), 1);
  Select(2026, 12, 2);  // Wednesday; week Sunday 11-29 .. Saturday 12-5
  // That Sunday lies in November, and the last argument 0 forbids leaving the month. Success
  // returns the weekday selected before, 3 for Wednesday, so refusal needs -1, as 0 is Sunday.
  EXPECT_EQ(SelectWeekdayOfWeek(0, 0, 0), -1);
  EXPECT_EQ(SelectedYmd(), 20261202);
  EXPECT_EQ(SelectWeekdayOfWeek(6, 0, 0), 3);
  EXPECT_EQ(SelectedYmd(), 20261205);
  EXPECT_EQ(IsSelectedWeekday(6), 1);
  EXPECT_EQ(IsSelectedWeekday(5), 0);
  Select(2026, 12, 2);
  EXPECT_EQ(SelectWeekdayOfWeek(0, 0, 1), 3);
  EXPECT_EQ(SelectedYmd(), 20261129);
  Select(2026, 12, 2);  // Monday-first week: Monday 11-30 .. Sunday 12-6
  EXPECT_EQ(SelectWeekdayOfWeek(0, 1, 0), 3);
  EXPECT_EQ(SelectedYmd(), 20261206);
  Select(1582, 10, 15);
  // The 15th is a Friday, so the Monday of its week is the 11th, before the range.
  EXPECT_EQ(SelectWeekdayOfWeek(1, 0, 1), -1);
  EXPECT_EQ(SelectWeekdayOfWeek(7, 0, 1), -1);
}

TEST(Eras, BoundariesLettersAndConversions) {
  // Each era boundary has its day before and its first day. An era year is the year less the era's
  // first year plus 1, as 1912 - 1868 + 1 = 45; era 0 keeps the plain year.
  struct Case {
    int y, m, d, era, eraYear;
  } cases[] = {{1868, 10, 22, 0, 1868}, {1868, 10, 23, 1, 1},  {1912, 7, 29, 1, 45},
               {1912, 7, 30, 2, 1},     {1926, 12, 24, 2, 15}, {1926, 12, 25, 3, 1},
               {1989, 1, 7, 3, 64},     {1989, 1, 8, 4, 1},    {2019, 4, 30, 4, 31},
               {2019, 5, 1, 5, 1},      {9999, 12, 31, 5, 7981}};
  for (const Case& c : cases) {
    int era = -1;
    EXPECT_EQ(GetEraYearOf(c.y, c.m, c.d, &era), c.eraYear) << c.y << "-" << c.m << "-" << c.d;
    EXPECT_EQ(era, c.era);
    EXPECT_EQ(ConvertEraYear(c.eraYear, c.era), c.y);
    EXPECT_LE(c.eraYear, GetEraLastYear(c.era));
  }
  EXPECT_EQ(GetEraFromLetter('M'), 1);
  EXPECT_EQ(GetEraFromLetter('s'), 3);
  EXPECT_EQ(GetEraFromLetter('R'), 5);
  EXPECT_EQ(GetEraFromLetter('X'), 0);
  EXPECT_EQ(GetEraLastYear(0), 9999);
  EXPECT_EQ(GetEraLastYear(4), 31);
  EXPECT_EQ(GetEraLastYear(6), 0);
  EXPECT_EQ(ConvertEraYear(23, GetEraFromLetter('S')), 1948);
}

TEST(Arithmetic, CheckDateCodesAndSteps) {
  // Codes 1 to 3 tell a bad year, month or day; 4 to 6 tell which of year, month and day puts the
  // date before 15 October 1582.
  struct Case {
    int y, m, d, code;
  } cases[] = {{1582, 10, 15, 0}, {1582, 10, 14, 6}, {1582, 9, 30, 5}, {1581, 12, 31, 4},
               {2023, 13, 1, 2},  {2023, 4, 31, 3},  {2023, 0, 1, 2},  {10000, 1, 1, 1},
               {9999, 12, 31, 0}, {2023, 2, 29, 3}};
  for (const Case& c : cases) EXPECT_EQ(CheckDate(c.y, c.m, c.d), c.code) << c.y << c.m << c.d;

  DateRecord r = {1, 1, 2024, 1, 5, 0};
  StepToPreviousDay(&r);
  EXPECT_EQ(r.year * 10000 + r.month * 100 + r.day, 20231231);
  EXPECT_EQ(r.weekday, 0);
  EXPECT_EQ(r.daysFromToday, 4);
  int y = 2024, m = 12;
  StepToNextMonth(&y, &m);
  EXPECT_EQ(y * 100 + m, 202501);
  StepToPreviousMonth(&y, &m);
  StepToPreviousMonth(&y, &m);
  EXPECT_EQ(y * 100 + m, 202411);
  EXPECT_EQ(GetDaysInMonth(13, 2024), 0);
  EXPECT_EQ(IsSubstituteHolidayInForce(1973, 3), 0);
  EXPECT_EQ(IsSubstituteHolidayInForce(1973, 4), 1);
}

}  // namespace
