// Footer bar buttons.
#include "drawing/footer.h"

#include "drawing/month_scene.h"
#include "drawing/paint_objects.h"
#include "view/footer_glyph.h"
#include "view/layout.h"

namespace mirt {
namespace {

// Draws raised buttons with a glyph on each, either a whole bar from a scene or one button at a
// given box. Both ways end in DrawButton, which paints the face, the edges and then the glyph, and
// puts back the pen and brush it found. The pens and brush live in a ButtonObjects that its caller
// holds, so a bar makes them once for its buttons.
void Polyline3Points(HDC dc, int x0, int y0, int x1, int y1, int x2, int y2) {
  const POINT p[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
  Polyline(dc, p, 3);
}

void DrawGlyph(HDC dc, const FooterGlyph& g) {
  if (g.square) Rectangle(dc, g.from.x, g.from.y, g.to.x, g.to.y);
  for (int i = 0; i < g.triangles; ++i) {
    POINT p[3];
    for (int k = 0; k < 3; ++k) p[k] = {g.triangle[i][k].x, g.triangle[i][k].y};
    Polygon(dc, p, 3);
  }
}

// The button face and its three edge colours, made once for a bar's buttons.
struct ButtonObjects {
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HPEN shadow = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HPEN highlight = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
  ButtonObjects() = default;
  // A copy would hold the same handles and delete them a second time.
  ButtonObjects(const ButtonObjects&) = delete;
  ButtonObjects& operator=(const ButtonObjects&) = delete;
  // GDI does not delete an object that is still selected, so DrawButton must have put the old pen
  // and brush back by now.
  ~ButtonObjects() {
    DeleteObject(highlight);
    DeleteObject(shadow);
    DeleteObject(black);
    DeleteObject(face);
  }
};

void DrawButton(HDC dc, const ButtonObjects& o, int x, int y, int w, int h, int glyph) {
  HGDIOBJ oldBrush = SelectObject(dc, o.face);
  HGDIOBJ oldPen = SelectObject(dc, o.black);
  // GDI leaves out the right and bottom edge: at (0, 0) with w 20 and h 16 this covers 1 to 19
  // across and 1 to 15 down. The edge lines below then run over its black border, so their order
  // decides who owns a shared corner: the highlight takes (18, 1) from the shadow.
  Rectangle(dc, x + 1, y + 1, x + w, y + h);
  SelectObject(dc, o.shadow);
  Polyline3Points(dc, x + w - 2, y + 1, x + w - 2, y + h - 2, x + 1, y + h - 2);
  SelectObject(dc, o.highlight);
  Polyline3Points(dc, x + w - 2, y + 1, x + 1, y + 1, x + 1, y + h - 1);
  SelectObject(dc, o.black);
  Polyline3Points(dc, x + w - 1, y, x + w - 1, y + h - 1, x, y + h - 1);
  // Without the black brush the face brush stays selected and the glyph is only outlined in black.
  if (HBRUSH glyphBrush = PaintBlackBrush()) SelectObject(dc, glyphBrush);
  DrawGlyph(dc, FooterGlyphOf(glyph, x, y, w, h));
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}

}  // namespace

void DrawFooterButton(HDC dc, int x, int y, int w, int h, int glyph) {
  const ButtonObjects objects;
  DrawButton(dc, objects, x, y, w, h, glyph);
}

void DrawFooterBar(HDC dc, const MonthScene& scene) {
  const StyleSection& style = *scene.style;
  const ViewMetrics m = scene.metrics;
  const Box bar = FooterBand(m, style, scene.statusHeight);
  FooterButton buttons[5];
  const int count = FooterButtons(m.clientWidth, m.cellWidth, style.mbt, style.ybt, buttons);
  const ButtonObjects objects;
  for (int i = 0; i < count; ++i)
    DrawButton(dc, objects, buttons[i].left, bar.top, buttons[i].width, bar.height,
               buttons[i].glyph);
}

}  // namespace mirt
