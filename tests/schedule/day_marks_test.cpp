// Schedule marks of the month grid from every family, with the switches that enable them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "schedule/day_marks.h"
#include "schedule/file_names.h"
#include "tests/schedule/schedule_fixture.h"

namespace mirt {
namespace {

using fixture::Calendar;
using fixture::DataDir;

// One schedule file to write for the month shown. The lines are views, so their text must outlive
// the case; the tables use string literals.
struct FamilyFile {
  ScheduleFamily family;
  std::vector<std::string_view> lines;
};

// The cellDay values of the marked cells, ascending.
std::string Marked(const MonthGrid& grid) {
  // Days of a neighbouring month carry 100 more than their number, so sorting puts them last: for
  // August 2026 the Sunday column gives "2,9,16,23,30,126", although 126, the 26th of July, stands
  // in the top row.
  std::vector<int> days;
  for (int cell = 0; cell < kGridCells; ++cell)
    if (grid.cellMark[cell] != 0) days.push_back(grid.cellDay[cell]);
  std::sort(days.begin(), days.end());
  std::string text;
  for (int day : days) text += (text.empty() ? "" : ",") + std::to_string(day);
  return text;
}

// The tables fill this by position: after year, month and sps come the switches for yearly,
// monthly, weekly and birthday files, in that order. With sps 0 the week starts on Sunday, with 1
// on Monday.
struct Case {
  const char* what;
  int year, month, sps;
  int cyear, cmon, cweek, cbir;
  std::vector<FamilyFile> files;
  const char* marked;
};

class DayMarksTest : public ::testing::Test {
 protected:
  // Each call works in a new directory with a new calendar, so no file or setting of an earlier
  // case can add marks. The grid is not built beforehand; the day numbers that Marked reads are
  // put there by RefreshDayMarks.
  std::string Refresh(const Case& c) {
    DataDir dir;
    Calendar calendar(dir);
    // In August 2026 the 15th is a Saturday, the 16th a Sunday and Monday the 17th a holiday.
    calendar.Holidays(dir, {fixture::HolidayLine(8, 17)});
    // cmon governs three families together: the plain monthly file and both moved ones. The
    // one-off file has no switch.
    EnvSection& env = *calendar.views.env;
    env.cyear = c.cyear;
    env.cmon = c.cmon;
    env.cweek = c.cweek;
    env.cbir = c.cbir;
    calendar.views.style->sps = c.sps;
    calendar.Select(c.year, c.month, 1);
    for (const FamilyFile& f : c.files)
      fixture::WriteLines(FamilyFileName(*calendar.views.path, f.family, c.year, c.month), f.lines);
    MonthGrid grid;
    for (int& mark : grid.cellMark) mark = 1;  // stale marks are cleared
    RefreshDayMarks(calendar.views, grid);
    return Marked(grid);
  }
};

// Day numbers must not fall within a file. After ":5" the block ":3" is passed over, while a
// repeated ":7" is harmless. A number the month lacks still counts as progress: ":31" in September
// leaves the following ":5" behind it, and ":99999999999" does the same to ":4".
TEST_F(DayMarksTest, DayNumberedFiles) {
  // In the last case the moved entries show up away from their written days: 15 goes later to 18
  // and 16 goes earlier to 14, which gives "9,10,11,14,18,21" with the rest.
  const Case cases[] = {
      {"one-off, a block out of order is skipped", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_ONE_OFF, {"note", ":5", "a", ":3", "b", ":7", "c", ":7", "d"}}}, "5,7"},
      {"first block on day 31 of a 30-day month", 2026, 9, 0, 1, 1, 1, 1,
       {{FAMILY_ONE_OFF, {":31", "a", ":5", "b"}}}, ""},
      {"a day of the previous month's number is no day of this month", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_ONE_OFF, {":0", ":131", ":3"}}}, ""},
      {"day numbers far out of range", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_ONE_OFF, {":2", ":99999999999", ":4"}}}, "2"},
      {"monthly day 31 in a 31-day month", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_MONTHLY, {":31", "x"}}}, "31"},
      {"monthly day 31 in a 30-day month", 2026, 9, 0, 1, 1, 1, 1,
       {{FAMILY_MONTHLY, {":31", "x"}}}, ""},
      {"yearly", 2026, 8, 0, 1, 1, 1, 1, {{FAMILY_YEARLY, {":12", "x", ":20", "y"}}}, "12,20"},
      {"the one-off file is read with every switch off", 2026, 8, 0, 0, 0, 0, 0,
       {{FAMILY_ONE_OFF, {":9"}},
        {FAMILY_YEARLY, {":10"}},
        {FAMILY_MONTHLY, {":11"}},
        {FAMILY_MOVED_LATER, {":12"}},
        {FAMILY_MOVED_EARLIER, {":13"}},
        {FAMILY_WEEKLY, {":1"}},
        {FAMILY_BIRTHDAY, {":14", "x"}}},
       "9"},
      {"cmon 0 reads none of the monthly files", 2026, 8, 0, 1, 0, 1, 1,
       {{FAMILY_MONTHLY, {":11"}}, {FAMILY_MOVED_LATER, {":12"}}, {FAMILY_MOVED_EARLIER, {":13"}}},
       ""},
      {"every family together", 2026, 8, 0, 1, 1, 0, 1,
       {{FAMILY_ONE_OFF, {":9"}},
        {FAMILY_YEARLY, {":10"}},
        {FAMILY_MONTHLY, {":11"}},
        {FAMILY_MOVED_LATER, {":15"}},
        {FAMILY_MOVED_EARLIER, {":16"}},
        {FAMILY_BIRTHDAY, {":21 1990", "x"}}},
       "9,10,11,14,18,21"},
  };
  for (const Case& c : cases) EXPECT_EQ(Refresh(c), c.marked) << c.what;
}

// An entry on a day off moves one day at a time until it meets a working day: 15 (Saturday), 16
// (Sunday) and 17 (holiday) lead to 18. Going earlier, both 15 and 17 end on 14 and share one
// mark. A move across the month's edge marks nothing, even though the grid has cells for the
// neighbouring days: Sunday 31 May would become 1 June.
TEST_F(DayMarksTest, MovedMonthlyFiles) {
  const Case cases[] = {
      {"later off Saturday, Sunday and a Monday holiday", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_MOVED_LATER, {":15", "x"}}}, "18"},
      {"earlier off the same days", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_MOVED_EARLIER, {":15", "x", ":17", "y"}}}, "14"},
      {"a working day stays", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_MOVED_LATER, {":3", ":14", ":18"}}}, "3,14,18"},
      {"later from Sunday the 31st leaves the month", 2026, 5, 0, 1, 1, 1, 1,
       {{FAMILY_MOVED_LATER, {":31", "x"}}}, ""},
      {"later from Saturday the 31st leaves the month", 2026, 10, 0, 1, 1, 1, 1,
       {{FAMILY_MOVED_LATER, {":30", ":31"}}}, "30"},
      {"earlier from Sunday the 1st leaves the month", 2026, 3, 0, 1, 1, 1, 1,
       {{FAMILY_MOVED_EARLIER, {":1", ":2"}}}, "2"},
      {"a nominal day the month lacks", 2026, 9, 0, 1, 1, 1, 1,
       {{FAMILY_MOVED_EARLIER, {":31"}}, {FAMILY_MOVED_LATER, {":0", ":30"}}}, "30"},
  };
  for (const Case& c : cases) EXPECT_EQ(Refresh(c), c.marked) << c.what;
}

// A weekly entry marks its column in the six rows, including cells of the neighbouring months.
// With the week from Monday, weekday 1 is column 0 and weekday 0 is column 6, so the Sunday column
// of August 2026 ends in 106, the 6th of September, instead of starting with 126.
TEST_F(DayMarksTest, WeeklyFileMarksWholeColumns) {
  const Case cases[] = {
      {"Sunday column holds no last day: all six rows", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_WEEKLY, {":0"}}}, "2,9,16,23,30,126"},
      {"Monday column stops at the last day", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_WEEKLY, {":1"}}}, "3,10,17,24,31,127"},
      {"Saturday column runs into the next month", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_WEEKLY, {":6"}}}, "1,8,15,22,29,105"},
      {"week from Monday: weekday 1 is column 0", 2026, 8, 1, 1, 1, 1, 1,
       {{FAMILY_WEEKLY, {":1"}}}, "3,10,17,24,31,127"},
      {"week from Monday: weekday 0 is column 6", 2026, 8, 1, 1, 1, 1, 1,
       {{FAMILY_WEEKLY, {":0"}}}, "2,9,16,23,30,106"},
      {"weekdays outside 0 to 6 mark nothing", 2026, 8, 0, 1, 1, 1, 1,
       {{FAMILY_WEEKLY, {":7", ":99999999999", "x"}}}, ""},
      {"cweek 0", 2026, 8, 0, 1, 1, 0, 1, {{FAMILY_WEEKLY, {":1"}}}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Refresh(c), c.marked) << c.what;
}

// The year of birth counts only behind a two-digit day: ":07 1960" is hidden in 1959, but ":7
// 1960" is shown. A block hidden by its year leaves the order check untouched, unlike an
// impossible day in the other files: after ":10 2099" the entry ":05 1990" is still marked, giving
// "5,12".
TEST_F(DayMarksTest, BirthdaysCountFromTheYearOfBirth) {
  const Case cases[] = {
      {"born 1960, shown in 1960", 1960, 7, 0, 1, 1, 1, 1,
       {{FAMILY_BIRTHDAY, {":07 1960", "A"}}}, "7"},
      {"born 1960, nothing in 1959", 1959, 7, 0, 1, 1, 1, 1,
       {{FAMILY_BIRTHDAY, {":07 1960", "A"}}}, ""},
      {"single digit day: year unknown, shown every year", 1959, 7, 0, 1, 1, 1, 1,
       {{FAMILY_BIRTHDAY, {":7 1960", "A"}}}, "7"},
      {"a later-born block does not move the cursor", 2026, 7, 0, 1, 1, 1, 1,
       {{FAMILY_BIRTHDAY, {":10 2099", "X", ":05 1990", "Y", ":05 2000", "Z", ":12", "W"}}},
       "5,12"},
      {"cbir 0", 2026, 7, 0, 1, 1, 1, 0, {{FAMILY_BIRTHDAY, {":05 1990", "Y"}}}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Refresh(c), c.marked) << c.what;
}

// All switches are on, so each family looks for its file and must cope with its absence. The empty
// result also shows that the marks preset to 1 were cleared.
TEST_F(DayMarksTest, MissingFilesMarkNothing) {
  EXPECT_EQ(Refresh({"no files", 2026, 8, 0, 1, 1, 1, 1, {}, ""}), "");
}

}  // namespace
}  // namespace mirt
