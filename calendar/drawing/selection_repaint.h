// The repaint requests that follow a change of the selected date: exactly the changed
// cells and bands are invalidated, without erasing; the caption, status text and title
// are renewed with them.
#ifndef MIRT_CALENDAR_DRAWING_SELECTION_REPAINT_H
#define MIRT_CALENDAR_DRAWING_SELECTION_REPAINT_H

#include <windows.h>

#include "view/layout.h"
#include "view/repaint_boxes.h"

namespace mirt {

// The texts first (the caption band is repainted only when its text changed), then every
// box of the change in one go.
void InvalidateSelectionChange(HWND window, const DateChange& change);

// The client and cell sizes the sizing rule accepted.
ViewMetrics CurrentViewMetrics();

}  // namespace mirt

#endif
