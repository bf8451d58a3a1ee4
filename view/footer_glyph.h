// The black glyph of a footer button: the today panel's square, one triangle for a month
// button, two for a year button, placed from the button's rectangle.
#ifndef MIRT_VIEW_FOOTER_GLYPH_H
#define MIRT_VIEW_FOOTER_GLYPH_H

#include "view/relief.h"

namespace mirt {

struct FooterGlyph {
  bool square = false;
  Point from, to;      // the square's rectangle corners, when square is set
  int triangles = 0;   // 0, 1 or 2
  Point triangle[2][3];
};

// The glyph of `code` (a GlyphCode of view/layout.h; other codes have none) in the button
// at (x, y), w x h. With t = h / 3, cx = x + w / 2, cy = y + h / 2 and s the smaller of
// w / 2 - 3 and h / 2.
FooterGlyph FooterGlyphOf(int code, int x, int y, int w, int h);

}  // namespace mirt

#endif
