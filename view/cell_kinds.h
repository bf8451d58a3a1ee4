// The kind of each day cell of the month grid (other-month, selected, ordinary or special)
// and what follows from it: colour item and column, number font, text offsets; the
// selected cell; the rectangles of the other months' cells.
#ifndef MIRT_VIEW_CELL_KINDS_H
#define MIRT_VIEW_CELL_KINDS_H

#include "schedule/month_grid.h"

namespace mirt {

enum CellKind { CELL_NONE, CELL_OTHER_MONTH, CELL_SELECTED, CELL_ORDINARY, CELL_SPECIAL };

struct SelectedCell {
  bool found = false;
  int column = 0, row = 0;
  int item = 0, colorColumn = 0;
};

struct CellLook {
  CellKind kind = CELL_NONE;
  int item = 0, colorColumn = 0;
  int fontSlot = 2;         // 2 "font3", 3 "font4"
  int textOffsetItem = 0;   // item whose relief style moves the day number
  int rokuyouOffsetItem = 0;  // item whose relief style moves the rokuyou label
  bool operator==(const CellLook&) const = default;
};

// The displayed month's view of the grid: `month` is the month the grid shows (the
// day-off overrides are read for it), `sps` the week-start switch.
struct GridView {
  const MonthGrid& grid;
  int month;
  int sps;
};

// Class of a day of the month after its day-off override.
int CellEffectiveClass(const GridView& v, int column, int row);
char CellOverride(const GridView& v, int column, int row);

// The cell of day `selectedDay` of the month (none for 0 or a day the month lacks).
SelectedCell FindSelectedCell(const GridView& v, int selectedDay);
bool IsOrdinaryCell(const GridView& v, int column, int row, const SelectedCell& selected);
CellLook DescribeCell(const GridView& v, int column, int row, const SelectedCell& selected);

// A block of whole cells: columns [column, column + columns), rows [row, row + rows).
struct CellBlock {
  int column = 0, row = 0, columns = 0, rows = 0;
  bool operator==(const CellBlock&) const = default;
};
// The other months' cells as at most three blocks: before day 1, after the last day in its
// row, and the rows below. Returns how many were written.
int OtherMonthBlocks(const MonthGrid& grid, CellBlock out[3]);

}  // namespace mirt

#endif
