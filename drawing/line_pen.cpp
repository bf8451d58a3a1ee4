// One-unit line pens: cosmetic at scale 1, geometric (transformed with the units) else.
#include "drawing/line_pen.h"

#include <cmath>

namespace mirt {

HPEN MakeLinePen(COLORREF colour, double scale) {
  if (scale == 1) return CreatePen(PS_SOLID, 1, colour);
  const LOGBRUSH brush{BS_SOLID, colour, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 1, &brush, 0,
                      nullptr);
}

// A geometric pen is centred on its line: half its width down and right, in device pixels.
LineShift::LineShift(HDC dc, double scale)
    : dc_(dc), shift_(scale == 1 ? 0 : static_cast<int>(std::floor(scale / 2))) {
  if (shift_ != 0) OffsetViewportOrgEx(dc_, shift_, shift_, nullptr);
}

LineShift::~LineShift() {
  if (shift_ != 0) OffsetViewportOrgEx(dc_, -shift_, -shift_, nullptr);
}

}  // namespace mirt
