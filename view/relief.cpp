// Relief figures of the flat, sunken and raised styles.
#include "view/relief.h"

#include "view/color_scheme.h"

namespace mirt {
namespace {

// Top-left corner: right end of the top edge, over the corner, down the left edge.
Polyline3 TopLeft(int x, int y, int w, int h) { return {{{x + w - 2, y}, {x, y}, {x, y + h - 1}}}; }
// Outer bottom-right: down the right edge and along the bottom to one left of the cell.
Polyline3 BottomRight(int x, int y, int w, int h) {
  return {{{x + w - 1, y}, {x + w - 1, y + h - 1}, {x - 1, y + h - 1}}};
}

}  // namespace

ReliefFigure ReliefFigureOf(int style, int k, int x, int y, int w, int h) {
  ReliefFigure f;
  if (style == RELIEF_FLAT || k < 0 || k > 2) return f;
  const bool sunken = style == RELIEF_SUNKEN;
  f.count = 1;
  if (k == 0) {
    f.lines[0] = sunken ? BottomRight(x, y, w, h) : TopLeft(x, y, w, h);
  } else if (k == 2) {
    f.lines[0] = sunken ? TopLeft(x, y, w, h) : BottomRight(x, y, w, h);
  } else if (sunken) {
    f.count = 2;
    f.lines[0] = {{{x + w - 3, y + 1}, {x + 1, y + 1}, {x + 1, y + h - 2}}};
    f.lines[1] = {{{x + w - 2, y + 1}, {x + w - 2, y + h - 2}, {x, y + h - 2}}};
  } else {
    f.lines[0] = {{{x + w - 2, y + 1}, {x + w - 2, y + h - 2}, {x, y + h - 2}}};
  }
  return f;
}

}  // namespace mirt
