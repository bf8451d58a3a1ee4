// Footer bar buttons.
#include "drawing/footer.h"

#include "drawing/line_pen.h"
#include "drawing/month_scene.h"
#include "view/footer_glyph.h"
#include "view/layout.h"

namespace mirt {
namespace {

// Polyline leaves out the last point, so callers pass an end one pixel beyond the last pixel they
// want.
void Polyline3Points(HDC dc, int x0, int y0, int x1, int y1, int x2, int y2) {
  const POINT p[3] = {{x0, y0}, {x1, y1}, {x2, y2}};
  Polyline(dc, p, 3);
}

// Outlines with the pen and fills with the brush the caller has selected. Rectangle leaves out its
// right and bottom edges.
void DrawGlyph(HDC dc, const FooterGlyph& g) {
  if (g.square) Rectangle(dc, g.from.x, g.from.y, g.to.x, g.to.y);
  for (int i = 0; i < g.triangles; ++i) {
    POINT p[3];
    for (int k = 0; k < 3; ++k) p[k] = {g.triangle[i][k].x, g.triangle[i][k].y};
    Polygon(dc, p, 3);
  }
}

// The button face, its three edge colours and the glyphs' black, made once for a bar's
// buttons.
struct ButtonObjects {
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  double scale;
  HPEN black, shadow, highlight;
  HBRUSH glyph = CreateSolidBrush(RGB(0, 0, 0));
  explicit ButtonObjects(double scale)
      : scale(scale),
        black(MakeLinePen(RGB(0, 0, 0), scale)),
        shadow(MakeLinePen(GetSysColor(COLOR_BTNSHADOW), scale)),
        highlight(MakeLinePen(GetSysColor(COLOR_BTNHIGHLIGHT), scale)) {}
  // A copy would delete the same GDI handles a second time.
  ButtonObjects(const ButtonObjects&) = delete;
  ButtonObjects& operator=(const ButtonObjects&) = delete;
  // None of these may still be selected into a device context here; DrawButton puts the old pen
  // and brush back before it returns.
  ~ButtonObjects() {
    DeleteObject(glyph);
    DeleteObject(highlight);
    DeleteObject(shadow);
    DeleteObject(black);
    DeleteObject(face);
  }
};

// For x 10, y 20, w 30, h 16 the face with its black outline covers 11 to 39 across and 21 to 35
// down. The shadow runs down column 38 and along row 34, the highlight along row 21 and down
// column 11, and the last black line down column 39 and along row 35. The highlight comes after
// the shadow and so takes their shared corner (38, 21).
void DrawButton(HDC dc, const ButtonObjects& o, int x, int y, int w, int h, int glyph) {
  HGDIOBJ oldBrush = SelectObject(dc, o.face);
  HGDIOBJ oldPen = SelectObject(dc, o.black);
  // Moves everything drawn until the function returns, face and glyph included: by 2 device pixels
  // at scale 4, by none at scale 1.
  const LineShift shift(dc, o.scale);
  Rectangle(dc, x + 1, y + 1, x + w, y + h);
  SelectObject(dc, o.shadow);
  Polyline3Points(dc, x + w - 2, y + 1, x + w - 2, y + h - 2, x + 1, y + h - 2);
  SelectObject(dc, o.highlight);
  Polyline3Points(dc, x + w - 2, y + 1, x + 1, y + 1, x + 1, y + h - 1);
  SelectObject(dc, o.black);
  Polyline3Points(dc, x + w - 1, y, x + w - 1, y + h - 1, x, y + h - 1);
  // The black pen is still selected from the edge above, so the glyph's outline and filling are
  // both black.
  SelectObject(dc, o.glyph);
  DrawGlyph(dc, FooterGlyphOf(glyph, x, y, w, h));
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
}

}  // namespace

void DrawFooterButton(HDC dc, int x, int y, int w, int h, int glyph) {
  const ButtonObjects objects(1);
  DrawButton(dc, objects, x, y, w, h, glyph);
}

// Reads scene.style unchecked; DrawMonth returns early when it is null.
void DrawFooterBar(HDC dc, const MonthScene& scene) {
  const StyleSection& style = *scene.style;
  const ViewMetrics m = scene.metrics;
  const Box bar = FooterBand(m, style, scene.statusHeight);
  FooterButton buttons[5];
  const int count = FooterButtons(m.clientWidth, m.cellWidth, style.mbt, style.ybt, buttons);
  // Shared by the bar's buttons, so pens and brushes are made once and deleted after the last
  // button.
  const ButtonObjects objects(scene.scale);
  for (int i = 0; i < count; ++i)
    DrawButton(dc, objects, buttons[i].left, bar.top, buttons[i].width, bar.height,
               buttons[i].glyph);
}

}  // namespace mirt
