// Where the day tooltip opens: clear of the day it describes and of the days after it, so
// that the pointer moving on to the next day or the next week never meets it.
#ifndef MIRT_VIEW_TIP_PLACE_H
#define MIRT_VIEW_TIP_PLACE_H

#include "view/cascade.h"
#include "view/layout.h"

namespace mirt {

// The top left corner of a tip of width x height for the day cell `cell` of the calendar
// window `window` (both in screen coordinates), on the work area `work`, `gap` pixels off:
// above the cell, level with its left edge; else, near the screen's top, right of the
// window, or left of it, level with the cell; else below the window. Where none of these
// fits it goes above the cell at the work area's top.
Place TipPlace(const Box& cell, const Box& window, int width, int height, const Box& work,
               int gap);

}  // namespace mirt

#endif
