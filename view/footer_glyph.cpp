// Glyph shapes of the footer buttons.
#include "view/footer_glyph.h"

#include <algorithm>

#include "view/layout.h"

namespace mirt {

// Turns a glyph code and a button rectangle into corner points, without drawing anything itself.
// The square and the single triangles reach t to either side of the centre and fill the middle
// third of the height, while the double triangles reach s instead. With w = 40 and h = 18, t is 6
// and s is min(17, 9) = 9. A code without a case leaves the glyph empty.
FooterGlyph FooterGlyphOf(int code, int x, int y, int w, int h) {
  const int t = h / 3;
  const int cx = x + w / 2;
  const int cy = y + h / 2;
  const int s = std::min(w / 2 - 3, h / 2);
  const int top = y + t;
  const int bottom = y + h - t;
  FooterGlyph g;
  switch (code) {
    case GLYPH_SQUARE:
      g.square = true;
      g.from = {cx - t, top};
      g.to = {cx + t, bottom};
      break;
    case GLYPH_LEFT:
      g.triangles = 1;
      g.triangle[0][0] = {cx - t, cy};
      g.triangle[0][1] = {cx + t, bottom};
      g.triangle[0][2] = {cx + t, top};
      break;
    case GLYPH_RIGHT:
      g.triangles = 1;
      g.triangle[0][0] = {cx - t, bottom};
      g.triangle[0][1] = {cx + t, cy};
      g.triangle[0][2] = {cx - t, top};
      break;
    // The left triangle ends at cx - 1 and the right one starts at cx, so the two meet without
    // sharing a column.
    case GLYPH_DOUBLE_LEFT:
      g.triangles = 2;
      g.triangle[0][0] = {cx - s, cy};
      g.triangle[0][1] = {cx - 1, bottom};
      g.triangle[0][2] = {cx - 1, top};
      g.triangle[1][0] = {cx, cy};
      g.triangle[1][1] = {cx + s, bottom};
      g.triangle[1][2] = {cx + s, top};
      break;
    case GLYPH_DOUBLE_RIGHT:
      g.triangles = 2;
      g.triangle[0][0] = {cx + 1, bottom};
      g.triangle[0][1] = {cx + s, cy};
      g.triangle[0][2] = {cx + 1, top};
      g.triangle[1][0] = {cx - s, bottom};
      g.triangle[1][1] = {cx, cy};
      g.triangle[1][2] = {cx - s, top};
      break;
    default:
      break;
  }
  return g;
}

}  // namespace mirt
