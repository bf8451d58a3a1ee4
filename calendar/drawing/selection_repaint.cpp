// The repaint requests after a change of the selected date: cells, caption band, whole
// grid, status text and title. Nothing is erased; the paint covers what it redraws.
#include "calendar/drawing/selection_repaint.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/window_texts.h"

namespace mirt {

ViewMetrics CurrentViewMetrics() {
  const AppGlobals& g = Globals();
  return {g.clientWidth, g.clientHeight, g.cellWidth, g.cellHeight};
}

void InvalidateSelectionChange(HWND window, const DateChange& change) {
  const bool captionChanged = RenewDateTexts(window, change.RenewsStatus());
  const SelectionRepaint r = DateChangeBoxes(CurrentViewMetrics(), *Globals().views.style,
                                             Calendar().grid, change, captionChanged);
  for (int i = 0; i < r.count; ++i) {
    const Box& box = r.boxes[i];
    const RECT rect{box.left, box.top, box.Right(), box.Bottom()};
    InvalidateRect(window, &rect, FALSE);
  }
}

}  // namespace mirt
