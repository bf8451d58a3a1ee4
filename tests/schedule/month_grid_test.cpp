// The month grid: placement of the days by the week settings, classes, texts, rokuyou
// labels and the day-off overrides of the selected year.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/mirtcore.h"
#include "schedule/month_grid.h"
#include "tests/schedule/schedule_fixture.h"

namespace mirt {
namespace {

using fixture::Calendar;
using fixture::DataDir;

// The cellDay values of one grid row, left to right.
std::string Row(const MonthGrid& grid, int row) {
  std::string text;
  for (int column = 0; column < kGridColumns; ++column)
    text += (column ? " " : "") + std::to_string(grid.cellDay[CellIndex(column, row)]);
  return text;
}

TEST(MonthGrid, DaysPlacedByWeekStartAndTopRowRule) {
  struct Case {
    int year, month, sps, fwk;
    const char* row0;
    const char* row5;
    GridCell first, last;
  } cases[] = {
      // day 1 a Sunday: a full row of the previous month unless fwk
      {2026, 3, 0, 0, "122 123 124 125 126 127 128", "29 30 31 101 102 103 104", {0, 1}, {2, 5}},
      {2026, 3, 0, 1, "1 2 3 4 5 6 7", "105 106 107 108 109 110 111", {0, 0}, {2, 4}},
      // week from Monday: the Sunday stands in column 6
      {2026, 3, 1, 0, "123 124 125 126 127 128 1", "30 31 101 102 103 104 105", {6, 0}, {1, 5}},
      // a 31-day month from a Saturday runs into row 5
      {2026, 8, 0, 0, "126 127 128 129 130 131 1", "30 31 101 102 103 104 105", {6, 0}, {1, 5}},
      {2026, 8, 1, 0, "127 128 129 130 131 1 2", "31 101 102 103 104 105 106", {5, 0}, {0, 5}},
      // a Monday-first week whose month begins on Monday, with and without fwk
      {2026, 6, 1, 0, "125 126 127 128 129 130 131", "29 30 101 102 103 104 105", {0, 1}, {1, 5}},
      {2026, 6, 1, 1, "1 2 3 4 5 6 7", "106 107 108 109 110 111 112", {0, 0}, {1, 4}},
      // February of a leap year
      {2028, 2, 0, 0, "130 131 1 2 3 4 5", "105 106 107 108 109 110 111", {2, 0}, {2, 4}},
  };
  DataDir dir;
  Calendar calendar(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " sps " +
                 std::to_string(c.sps) + " fwk " + std::to_string(c.fwk));
    calendar.views.style->sps = c.sps;
    calendar.views.style->fwk = c.fwk;
    calendar.Select(c.year, c.month, 10);
    MonthGrid grid;
    RebuildMonthGrid(calendar.views, grid);
    EXPECT_EQ(Row(grid, 0), c.row0);
    EXPECT_EQ(Row(grid, 5), c.row5);
    const int days = GetDaysInMonth(c.month, c.year);
    EXPECT_EQ(grid.dayCell[1].column, c.first.column);
    EXPECT_EQ(grid.dayCell[1].row, c.first.row);
    EXPECT_EQ(grid.dayCell[days].column, c.last.column);
    EXPECT_EQ(grid.dayCell[days].row, c.last.row);
    for (int d = 1; d <= days; ++d) {
      const int cell = CellIndex(grid.dayCell[d].column, grid.dayCell[d].row);
      EXPECT_EQ(grid.cellDay[cell], d);
      EXPECT_EQ(std::string(grid.cellDayText[cell]), std::to_string(d));
    }
  }
}

TEST(MonthGrid, ClassesOfTheMonthOnly) {
  DataDir dir;
  Calendar calendar(dir);
  // 2026-05-03 is a Sunday holiday, so Monday the 4th is a substitute holiday.
  calendar.Holidays(dir, {fixture::HolidayLine(5, 3), fixture::HolidayLine(5, 20)});
  for (int sps : {0, 1}) {
    SCOPED_TRACE(sps);
    calendar.views.style->sps = sps;
    calendar.Select(2026, 5, 1);
    MonthGrid grid;
    RebuildMonthGrid(calendar.views, grid);
    std::string classes, nonWorking;
    for (int d = 1; d <= 31; ++d) {
      classes += std::to_string(grid.cellClass[CellIndex(grid.dayCell[d].column, grid.dayCell[d].row)]);
      nonWorking += std::to_string(grid.nonWorkingDay[d - 1]);
    }
    // May 2026 begins on a Friday.
    EXPECT_EQ(classes, "0234000021000002100300210000021");
    EXPECT_EQ(nonWorking, "0111000011000001100100110000011");
    for (int cell = 0; cell < kGridCells; ++cell) {
      if (grid.cellDay[cell] > 100) {
        EXPECT_EQ(grid.cellClass[cell], -1) << cell;
      }
    }
  }
}

TEST(MonthGrid, RokuyouLabelsOfEveryCell) {
  DataDir dir;
  Calendar calendar(dir);
  calendar.Select(2026, 8, 10);
  MonthGrid grid;
  RebuildMonthGrid(calendar.views, grid);
  ASSERT_EQ(grid.rokuyouShown, HasRokuyou(2026) != 0 ? 1 : 0);
  ASSERT_EQ(grid.rokuyouShown, 1);
  struct Cell {
    int column, row, year, month, day;
  } cells[] = {{0, 0, 2026, 7, 26}, {5, 0, 2026, 7, 31}, {6, 0, 2026, 8, 1},
               {1, 5, 2026, 8, 31}, {2, 5, 2026, 9, 1},  {6, 5, 2026, 9, 5}};
  for (const Cell& c : cells) {
    const char* expected = GetRokuyouName(c.year, c.month, c.day);
    ASSERT_NE(expected, nullptr);
    EXPECT_STREQ(grid.cellRokuyou[CellIndex(c.column, c.row)], expected) << c.month << "/" << c.day;
    EXPECT_LE(std::strlen(grid.cellRokuyou[CellIndex(c.column, c.row)]), 4u);
  }
}

TEST(MonthGrid, LoadsTheDayOffOverridesOfTheSelectedYear) {
  DataDir dir;
  Calendar calendar(dir);
  std::string rows[12];
  for (std::string& row : rows) row = std::string(31, '0');
  rows[7][16] = '1';  // 17 August
  dir.Write("DOff2026.cal", {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6],
                             rows[7], rows[8], rows[9], rows[10], rows[11]});
  calendar.Select(2026, 8, 3);
  MonthGrid grid;
  RebuildMonthGrid(calendar.views, grid);
  EXPECT_EQ(grid.dayOffOverride.year, 2026);
  EXPECT_EQ(grid.dayOffOverride.At(8, 17), '1');
  EXPECT_EQ(grid.dayOffOverride.At(8, 16), '0');
  calendar.Select(2025, 8, 3);
  RebuildMonthGrid(calendar.views, grid);
  EXPECT_EQ(grid.dayOffOverride.At(8, 17), '0');
}

}  // namespace
}  // namespace mirt
