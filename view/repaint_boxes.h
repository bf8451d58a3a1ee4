// The rectangles a change of the selected date invalidates: the two weekday header cells
// when the weekday column changed, the two day cells (one pixel row taller, so the line
// under a cell goes too), the caption band and the whole grid.
#ifndef MIRT_VIEW_REPAINT_BOXES_H
#define MIRT_VIEW_REPAINT_BOXES_H

#include "schedule/month_grid.h"
#include "view/layout.h"

namespace mirt {

struct SelectionRepaint {
  Box boxes[4];
  int count = 0;
  bool daysChanged = false;  // the status text and the title follow the day cells
};

// Days 1..31 address cells through the grid's dayCell; day 0 (or any day outside 1..31)
// names no cell.
SelectionRepaint SelectionChangeBoxes(const ViewMetrics& m, const StyleSection& style,
                                      const MonthGrid& grid, int dayA, int dayB, int weekdayA,
                                      int weekdayB);

// (0, headerHeight) to (clientWidth, headerHeight + 6 * cellHeight).
Box WholeGridBox(const ViewMetrics& m, const StyleSection& style);

}  // namespace mirt

#endif
