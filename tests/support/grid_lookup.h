// Where a day of the displayed month stands in the calendar's grid, searched in the day
// table as a user would look for it on screen; the selected day's cell on the screen.
#ifndef MIRT_TESTS_SUPPORT_GRID_LOOKUP_H
#define MIRT_TESTS_SUPPORT_GRID_LOOKUP_H

#include <windows.h>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "engine/mirtcore.h"

namespace mirt::test {

inline bool FindDay(int day, int* column, int* row) {
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r)
      if (Calendar().grid.cellDay[CellIndex(c, r)] == day) {
        *column = c;
        *row = r;
        return true;
      }
  return false;
}

// The selected day's cell of the calendar window in screen coordinates.
inline RECT SelectedDayCellOnScreen(HWND calendar) {
  const GridCell cell = Calendar().grid.dayCell[GetSelectedDay()];
  POINT corner{cell.column * Globals().cellWidth,
               Globals().views.style->headerHeight + cell.row * Globals().cellHeight};
  ClientToScreen(calendar, &corner);
  return {corner.x, corner.y, corner.x + Globals().cellWidth, corner.y + Globals().cellHeight};
}

}  // namespace mirt::test

#endif
