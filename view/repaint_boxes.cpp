// Which cells and bands a selection change invalidates.
#include "view/repaint_boxes.h"

namespace mirt {

namespace {

// Collects the boxes to repaint after a selection change in a fixed array, with count as the next
// free slot. SelectionChangeBoxes adds header and day cells, and DateChangeBoxes builds on its
// result. At most two header cells, two day cells, the caption and the grid are added, which
// exactly fills the six slots.
void AddDayCell(SelectionRepaint& r, const ViewMetrics& m, const StyleSection& style,
                const MonthGrid& grid, int day) {
  // The range test also guards the array index, and a skipped day uses no slot.
  if (day < 1 || day > 31) return;
  const GridCell cell = grid.dayCell[day];
  Box box = DayCellBox(m, style, cell.column, cell.row);
  box.height += 1;
  r.boxes[r.count++] = box;
}

}  // namespace

SelectionRepaint SelectionChangeBoxes(const ViewMetrics& m, const StyleSection& style,
                                      const MonthGrid& grid, int dayA, int dayB, int weekdayA,
                                      int weekdayB) {
  SelectionRepaint r;
  const int columnA = WeekdayColumn(weekdayA, style.sps);
  const int columnB = WeekdayColumn(weekdayB, style.sps);
  if (columnA != columnB) {
    // The header cell reaches down to the grid's top edge.
    for (int column : {columnA, columnB}) {
      Box box = HeaderCellBox(m, style, column);
      box.height = style.headerHeight - style.hdt;
      r.boxes[r.count++] = box;
    }
  }
  if (dayA != dayB) {
    AddDayCell(r, m, style, grid, dayA);
    AddDayCell(r, m, style, grid, dayB);
    r.daysChanged = true;
  }
  return r;
}

SelectionRepaint DateChangeBoxes(const ViewMetrics& m, const StyleSection& style,
                                 const MonthGrid& grid, const DateChange& change,
                                 bool captionChanged) {
  SelectionRepaint r = SelectionChangeBoxes(m, style, grid, change.newDay, change.oldDay,
                                            change.newWeekday, change.oldWeekday);
  if (captionChanged) r.boxes[r.count++] = CaptionBand(m, style);
  if (change.monthChanged) r.boxes[r.count++] = WholeGridBox(m, style);
  // Replaces the value set from the days alone: going from the 15th of one month to the 15th of
  // another adds no day cell, yet the status must be renewed.
  r.daysChanged = change.RenewsStatus();
  return r;
}

Box WholeGridBox(const ViewMetrics& m, const StyleSection& style) {
  // Uses the client width, not seven cells, so the up to 6 pixels left over by the division by 7
  // are repainted too.
  return {0, style.headerHeight, m.clientWidth, 6 * m.cellHeight};
}

}  // namespace mirt
