// Where a day of the displayed month stands in the calendar's grid, searched in the day
// table as a user would look for it on screen.
#ifndef MIRT_TESTS_SUPPORT_GRID_LOOKUP_H
#define MIRT_TESTS_SUPPORT_GRID_LOOKUP_H

#include "calendar/base/calendar_state.h"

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

}  // namespace mirt::test

#endif
