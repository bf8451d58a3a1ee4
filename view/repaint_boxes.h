// The rectangles a change of the selected date invalidates: the two weekday header cells
// when the weekday column changed, the two day cells (one pixel row taller, so the line
// under a cell goes too), the caption band and the whole grid; all of one change at once.
#ifndef MIRT_VIEW_REPAINT_BOXES_H
#define MIRT_VIEW_REPAINT_BOXES_H

#include "schedule/month_grid.h"
#include "view/layout.h"

namespace mirt {

// A change of the selected date as the repaint sees it.
struct DateChange {
  bool monthChanged = false;  // the whole grid, the status text and the title follow
  int newDay = 0, oldDay = 0;  // the two day cells; 0 names none
  int newWeekday = 0, oldWeekday = 0;  // the two header cells when their columns differ
  // The status text and the title follow the day cells and the month.
  bool RenewsStatus() const { return monthChanged || newDay != oldDay; }
};

struct SelectionRepaint {
  Box boxes[6];
  int count = 0;
  bool daysChanged = false;  // the status text and the title follow the day cells
};

// Days 1..31 address cells through the grid's dayCell; day 0 (or any day outside 1..31)
// names no cell.
SelectionRepaint SelectionChangeBoxes(const ViewMetrics& m, const StyleSection& style,
                                      const MonthGrid& grid, int dayA, int dayB, int weekdayA,
                                      int weekdayB);

// Every box of one change: the header and day cells, the caption band when the caption
// text changed, the whole grid when the month changed; daysChanged is change.RenewsStatus().
SelectionRepaint DateChangeBoxes(const ViewMetrics& m, const StyleSection& style,
                                 const MonthGrid& grid, const DateChange& change,
                                 bool captionChanged);

// (0, headerHeight) to (clientWidth, headerHeight + 6 * cellHeight).
Box WholeGridBox(const ViewMetrics& m, const StyleSection& style);

}  // namespace mirt

#endif
