// Cell kinds of the month grid.
#include "view/cell_kinds.h"

#include "holidays/day_off.h"
#include "holidays/holiday_law.h"
#include "view/color_scheme.h"
#include "view/layout.h"

namespace mirt {
namespace {

int DayOf(const GridView& v, int column, int row) { return v.grid.cellDay[CellIndex(column, row)]; }
bool InMonth(int day) { return day >= 1 && day <= 31; }

}  // namespace

// '0' stands for no override. The month and day are checked before the lookup, so an empty cell or
// a month outside 1 to 12 never reaches At.
char CellOverride(const GridView& v, int column, int row) {
  const int day = DayOf(v, column, row);
  if (!InMonth(day) || v.month < 1 || v.month > 12) return '0';
  return v.grid.dayOffOverride.At(v.month, day);
}

int CellEffectiveClass(const GridView& v, int column, int row) {
  return EffectiveDayClass(v.grid.cellClass[CellIndex(column, row)], CellOverride(v, column, row));
}

// A selected day of 0 matches nothing, since empty cells are skipped, and the result then keeps
// found false. The item and colour column are worked out here once, and DescribeCell copies them
// for the selected cell.
SelectedCell FindSelectedCell(const GridView& v, int selectedDay) {
  SelectedCell s;
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      const int day = DayOf(v, c, r);
      if (day != 0 && !IsOtherMonthCell(day) && day == selectedDay) {
        s.found = true;
        s.column = c;
        s.row = r;
        s.item = v.grid.cellMark[CellIndex(c, r)] == 1 ? ITEM_SELECTED_MARKED : ITEM_SELECTED;
        s.colorColumn = CellEffectiveClass(v, c, r);
        return s;
      }
    }
  return s;
}

// Ordinary cells take their colour from the weekday alone, so a holiday class, a mark, the
// selection or an override each rules a cell out.
bool IsOrdinaryCell(const GridView& v, int column, int row, const SelectedCell& selected) {
  const int i = CellIndex(column, row);
  const int day = v.grid.cellDay[i];
  const bool isSelected = selected.found && selected.column == column && selected.row == row;
  return day != 0 && !IsOtherMonthCell(day) && v.grid.cellClass[i] < DAY_HOLIDAY && v.grid.cellMark[i] == 0 &&
         !isSelected && CellOverride(v, column, row) == '0';
}

// The order of the tests decides the look: empty, other month, selected, ordinary, and whatever is
// left is special. The selection comes before holidays and marks, so a selected holiday is drawn
// as selected but keeps its effective class as colour column.
CellLook DescribeCell(const GridView& v, int column, int row, const SelectedCell& selected) {
  CellLook look;
  const int i = CellIndex(column, row);
  const int day = v.grid.cellDay[i];
  const bool marked = v.grid.cellMark[i] == 1;
  if (day == 0) return look;
  if (IsOtherMonthCell(day)) {
    look.kind = CELL_OTHER_MONTH;
    look.item = ITEM_BACKGROUND;
    look.textOffsetItem = look.rokuyouOffsetItem = ITEM_BACKGROUND;
    return look;
  }
  if (selected.found && selected.column == column && selected.row == row) {
    look.kind = CELL_SELECTED;
    look.item = selected.item;
    look.colorColumn = selected.colorColumn;
    look.fontSlot = marked ? 3 : 2;
    look.textOffsetItem = look.rokuyouOffsetItem = selected.item;
    return look;
  }
  if (IsOrdinaryCell(v, column, row, selected)) {
    look.kind = CELL_ORDINARY;
    look.item = ITEM_DAY;
    // The column is turned into a weekday through sps first, because the week need not start on
    // the same day in every style.
    look.colorColumn = WeekdayColorColumn(ColumnWeekday(column, v.sps));
    look.textOffsetItem = look.rokuyouOffsetItem = ITEM_DAY;
    return look;
  }
  look.kind = CELL_SPECIAL;
  look.item = marked ? ITEM_DAY_MARKED : ITEM_DAY;
  look.colorColumn = CellEffectiveClass(v, column, row);
  look.fontSlot = marked ? 3 : 2;
  // The number takes the marked item's offset even in an unmarked special cell, while the
  // rokuyou's offset follows the mark.
  look.textOffsetItem = ITEM_DAY_MARKED;
  look.rokuyouOffsetItem = marked ? ITEM_DAY_MARKED : ITEM_DAY;
  return look;
}

// Gives up to three rectangles: before the 1st, after the last day in its row, and the rows below.
// With the 1st in column 5 of row 0 and the 31st in column 0 of row 5, they are {0, 0, 5, 1} and
// {1, 5, 6, 1}, and the count is 2.
int OtherMonthBlocks(const MonthGrid& grid, CellBlock out[3]) {
  int lastDay = 0;
  for (int i = 0; i < kGridCells; ++i)
    if (InMonth(grid.cellDay[i]) && grid.cellDay[i] > lastDay) lastDay = grid.cellDay[i];
  // Without any day in the grid there is no first or last cell to measure from.
  if (lastDay == 0) return 0;
  const GridCell first = grid.dayCell[1];
  const GridCell last = grid.dayCell[lastDay];
  int n = 0;
  // Only whole rows are taken when the 1st is below row 0, which relies on it standing in column 0
  // there.
  if (first.row >= 1)
    out[n++] = {0, 0, kGridColumns, first.row};
  else if (first.column > 0)
    out[n++] = {0, 0, first.column, 1};
  if (last.column < kGridColumns - 1)
    out[n++] = {last.column + 1, last.row, kGridColumns - 1 - last.column, 1};
  if (last.row < kGridRows - 1) out[n++] = {0, last.row + 1, kGridColumns, kGridRows - 1 - last.row};
  return n;
}

}  // namespace mirt
