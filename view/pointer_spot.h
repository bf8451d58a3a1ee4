// Where a mouse event lands in the calendar's client area, with the rules of each handler
// for what it ignores: the press (and drag), the release and the double click.
#ifndef MIRT_VIEW_POINTER_SPOT_H
#define MIRT_VIEW_POINTER_SPOT_H

#include "view/layout.h"

namespace mirt {

constexpr int kFooterRow = 6;  // rows past the grid's last are the footer bar

struct PointerSpot {
  bool ignored = true;
  int column = -1;           // 0..6 when the handler needs one
  bool weekdayBand = false;  // y - hdt within 0..hwk
  int row = -1;              // grid row 0..5, kFooterRow for the footer bar, -1 none
};

// Pointer coordinates are the message's two 16-bit words taken as unsigned, so a position
// left of or above the window (during a capture) is far away and ignored.
struct PointerPos {
  int x = 0, y = 0;
};
PointerPos PointerFromWords(long x, long y);

// Press: ignored without a cell width, below the client area, above the weekday band or
// outside the seven columns; the weekday band, else a grid row or the footer (none without
// a cell height).
PointerSpot PressSpot(PointerPos p, const ViewMetrics& m, const StyleSection& style);
// Release: like the press but without the client-height test; the weekday band and grid
// row 0 may both hold (y = headerHeight), and the footer bar is ignored.
PointerSpot ReleaseSpot(PointerPos p, const ViewMetrics& m, const StyleSection& style);
// Double click: only below the weekday band and with both cell sizes; column is whatever
// the pointer gives (the handler checks it on the grid; the footer needs none).
PointerSpot DoubleClickSpot(PointerPos p, const ViewMetrics& m, const StyleSection& style);

}  // namespace mirt

#endif
