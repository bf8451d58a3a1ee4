// Cell kinds of the month grid: every kind with its item, colour column, font and text
// offsets; the selected cell; the other months' blocks.
#include <gtest/gtest.h>

#include <cstring>

#include "view/cell_kinds.h"
#include "view/color_scheme.h"

namespace mirt {
namespace {

// A month of `days` days whose day 1 stands at (firstColumn, firstRow), with the weekday
// classes of a week from Sunday; other cells hold days of the neighbouring months.
MonthGrid MakeGrid(int firstColumn, int firstRow, int days) {
  MonthGrid g;
  int index = 0;
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c, ++index) {
      const int i = CellIndex(c, r);
      const int d = index - (firstRow * kGridColumns + firstColumn) + 1;
      g.cellClass[i] = -1;
      if (d < 1) {
        g.cellDay[i] = 131 + d;
      } else if (d > days) {
        g.cellDay[i] = 100 + d - days;
      } else {
        g.cellDay[i] = d;
        g.cellClass[i] = c == 0 ? DAY_SUNDAY : c == 6 ? DAY_SATURDAY : DAY_WEEKDAY;
        g.dayCell[d] = {c, r};
      }
    }
  g.dayOffOverride.year = 2026;
  for (auto& row : g.dayOffOverride.rows) std::memset(row, '0', 31);
  return g;
}


TEST(CellKinds, EveryKindWithTheDefaultRules) {
  // March 2026: day 1 is a Sunday in row 1 (fwk 0), day 31 in column 2 of row 5.
  MonthGrid g = MakeGrid(0, 1, 31);
  auto cellOf = [&](int day) { return g.dayCell[day]; };
  g.cellClass[CellIndex(cellOf(20).column, cellOf(20).row)] = DAY_HOLIDAY;
  g.cellClass[CellIndex(cellOf(9).column, cellOf(9).row)] = DAY_SUBSTITUTE;
  g.dayOffOverride.rows[2][3] = '1';   // Wednesday the 4th
  g.dayOffOverride.rows[2][14] = '1';  // Sunday the 15th
  g.dayOffOverride.rows[2][13] = '1';  // Saturday the 14th
  g.cellMark[CellIndex(cellOf(5).column, cellOf(5).row)] = 1;
  g.cellMark[CellIndex(cellOf(22).column, cellOf(22).row)] = 1;
  const GridView v{g, 3, 0};
  SelectedCell sel = FindSelectedCell(v, 10);
  ASSERT_TRUE(sel.found);
  EXPECT_EQ(sel.column, 2);
  EXPECT_EQ(sel.row, 2);

  struct Case {
    int day;  // 0: the top-left cell of the previous month
    CellLook look;
  } cases[] = {
      {3, {CELL_ORDINARY, ITEM_DAY, 0, 2, ITEM_DAY, ITEM_DAY}},
      {7, {CELL_ORDINARY, ITEM_DAY, 2, 2, ITEM_DAY, ITEM_DAY}},
      {8, {CELL_ORDINARY, ITEM_DAY, 1, 2, ITEM_DAY, ITEM_DAY}},
      {20, {CELL_SPECIAL, ITEM_DAY, 3, 2, ITEM_DAY_MARKED, ITEM_DAY}},
      {9, {CELL_SPECIAL, ITEM_DAY, 4, 2, ITEM_DAY_MARKED, ITEM_DAY}},
      {4, {CELL_SPECIAL, ITEM_DAY, 1, 2, ITEM_DAY_MARKED, ITEM_DAY}},
      {15, {CELL_SPECIAL, ITEM_DAY, 0, 2, ITEM_DAY_MARKED, ITEM_DAY}},
      {14, {CELL_SPECIAL, ITEM_DAY, 1, 2, ITEM_DAY_MARKED, ITEM_DAY}},
      {5, {CELL_SPECIAL, ITEM_DAY_MARKED, 0, 3, ITEM_DAY_MARKED, ITEM_DAY_MARKED}},
      {10, {CELL_SELECTED, ITEM_SELECTED, 0, 2, ITEM_SELECTED, ITEM_SELECTED}},
      {0, {CELL_OTHER_MONTH, ITEM_BACKGROUND, 0, 2, ITEM_BACKGROUND, ITEM_BACKGROUND}},
  };
  for (const Case& c : cases) {
    const GridCell at = c.day == 0 ? GridCell{0, 0} : cellOf(c.day);
    EXPECT_EQ(DescribeCell(v, at.column, at.row, sel), c.look) << "day " << c.day;
  }
  EXPECT_TRUE(IsOrdinaryCell(v, 2, 1, sel));
  EXPECT_FALSE(IsOrdinaryCell(v, 2, 2, sel));  // the selected day

  // A selected Sunday with a schedule: item 7 in the Sunday column, its number in "font4".
  sel = FindSelectedCell(v, 22);
  EXPECT_EQ(DescribeCell(v, 0, 4, sel),
            (CellLook{CELL_SELECTED, ITEM_SELECTED_MARKED, 1, 3, ITEM_SELECTED_MARKED,
                      ITEM_SELECTED_MARKED}));
  // Nothing selected: the selected steps are skipped.
  EXPECT_FALSE(FindSelectedCell(v, 0).found);
}

TEST(CellKinds, WeekFromMondayColumnsFollowTheWeekday) {
  // March 2026 with the week from Monday: day 1 (Sunday) in column 6.
  MonthGrid g = MakeGrid(6, 0, 31);
  for (int d = 1; d <= 31; ++d) {
    const GridCell at = g.dayCell[d];
    const int weekday = (d - 1) % 7;  // 0 for a Sunday
    g.cellClass[CellIndex(at.column, at.row)] = weekday == 0 ? DAY_SUNDAY : weekday == 6 ? DAY_SATURDAY : DAY_WEEKDAY;
  }
  const GridView v{g, 3, 1};
  const SelectedCell none;
  EXPECT_EQ(DescribeCell(v, 6, 0, none).colorColumn, 1);  // Sunday the 1st
  EXPECT_EQ(DescribeCell(v, 5, 1, none).colorColumn, 2);  // Saturday the 7th
  EXPECT_EQ(DescribeCell(v, 0, 1, none).colorColumn, 0);
}

TEST(CellKinds, OtherMonthBlocks) {
  struct Case {
    int firstColumn, firstRow, days;
    int count;
    CellBlock blocks[3];
  } cases[] = {
      {0, 1, 31, 2, {{0, 0, 7, 1}, {3, 5, 4, 1}}},
      {0, 0, 31, 2, {{3, 4, 4, 1}, {0, 5, 7, 1}}},
      {3, 0, 30, 3, {{0, 0, 3, 1}, {5, 4, 2, 1}, {0, 5, 7, 1}}},
      {6, 0, 31, 2, {{0, 0, 6, 1}, {2, 5, 5, 1}}},
      {0, 0, 28, 1, {{0, 4, 7, 2}}},
  };
  for (const Case& c : cases) {
    MonthGrid g = MakeGrid(c.firstColumn, c.firstRow, c.days);
    CellBlock out[3];
    const int n = OtherMonthBlocks(g, out);
    ASSERT_EQ(n, c.count) << c.firstColumn << "," << c.firstRow;
    int covered = 0;
    for (int k = 0; k < n; ++k) {
      EXPECT_EQ(out[k], c.blocks[k]) << k;
      covered += out[k].columns * out[k].rows;
    }
    int others = 0;
    for (int i = 0; i < kGridCells; ++i) others += g.cellDay[i] > 100;
    EXPECT_EQ(covered, others);
  }
}

}  // namespace
}  // namespace mirt
