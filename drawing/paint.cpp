// A month drawn into a device context: the fill and relief phases of the month view, then
// its texts, after the footer bar.
#include "drawing/paint.h"

#include "drawing/colors.h"
#include "drawing/footer.h"
#include "drawing/month_scene.h"
#include "drawing/paint_cells.h"
#include "drawing/paint_texts.h"
#include "view/layout.h"
#include "view/relief.h"

namespace mirt {
namespace {

// Paints one month in layers, each over the last: the footer bar, the cell fills, the relief lines
// and the texts. DrawMonth checks the scene, makes the pens and brushes and deletes them at the
// end; DrawMonthView works out the special cells once and hands them to the three phases.
// FillPhase leaves the null pen selected and returns the pen it found, which ReliefPhase must put
// back. ReliefLines collects lines for one pen at a time, so pen changes during the relief go
// through its SelectPen.
int ReliefStyleOf(const MonthScene& scene, int item) { return scene.color->calendar.relief[item]; }
Box Cell(const MonthScene& scene, int column, int row) {
  return DayCellBox(scene.metrics, *scene.style, column, row);
}
Box Header(const MonthScene& scene, int column) {
  return HeaderCellBox(scene.metrics, *scene.style, column);
}

int HeaderItem(const MonthScene& scene, int weekday) {
  return weekday == scene.selected.weekday ? ITEM_WEEKDAY_SELECTED : ITEM_WEEKDAY;
}
// The weekday band's cells: the selected weekday first, then the others in weekday order.
int HeaderOrder(const MonthScene& scene, int (&weekdays)[7]) {
  const int selected = scene.selected.weekday;
  int n = 0;
  if (selected >= 0 && selected < 7) weekdays[n++] = selected;
  for (int w = 0; w < 7; ++w)
    if (w != selected) weekdays[n++] = w;
  return n;
}

void FillBox(HDC dc, PaintColors& colors, const Box& b, int item, int colorColumn) {
  colors.FillItemRect(dc, b.left, b.top, b.width, b.height, item, colorColumn);
}

// The pixels a one-pixel line from p to q covers, q itself left out as GDI leaves it: a
// rectangle of drawing units for an axis-parallel line (the relief has no other).
RECT LinePixels(const POINT& p, const POINT& q) {
  if (p.y == q.y)
    return p.x <= q.x ? RECT{p.x, p.y, q.x, p.y + 1} : RECT{q.x + 1, p.y, p.x + 1, p.y + 1};
  return p.y <= q.y ? RECT{p.x, p.y, p.x + 1, q.y} : RECT{p.x, q.y + 1, p.x + 1, p.y + 1};
}

// The relief lines of one pen, drawn by one PolyPolyline when the pen changes or the phase
// ends: a month's relief is some 150 three-point lines in a handful of pens, and a call
// per line is most of the phase's cost. At another scale than 1 each line is the block of
// the pixels it covers at scale 1, so a relief scales as its fills do.
class ReliefLines {
 public:
  ReliefLines(HDC dc, PaintColors& colors, double scale)
      : dc_(dc), colors_(colors), scaled_(scale != 1) {}
  ReliefLines(const ReliefLines&) = delete;
  ReliefLines& operator=(const ReliefLines&) = delete;
  ~ReliefLines() { Flush(); }

  HPEN SelectPen(int item, int colorColumn, int k) {
    Flush();
    colour_ = colors_.ReliefColor(item, colorColumn, k);
    return colors_.SelectReliefPen(dc_, item, colorColumn, k);
  }

  void Add(const ReliefFigure& f) {
    for (int i = 0; i < f.count; ++i) {
      // A full buffer is drawn early with the same pen, so no line is lost and the arrays are not
      // overrun.
      if (lines_ == kMaxLines) Flush();
      // Line n takes points 3n to 3n + 2: the third line, n = 2, fills 6 to 8.
      for (int j = 0; j < 3; ++j) points_[lines_ * 3 + j] = {f.lines[i].p[j].x, f.lines[i].p[j].y};
      counts_[lines_++] = 3;
    }
  }

  void Flush() {
    if (lines_ > 0 && !scaled_) PolyPolyline(dc_, points_, counts_, static_cast<DWORD>(lines_));
    if (lines_ > 0 && scaled_) FillBlocks();
    lines_ = 0;
  }

 private:
  static constexpr int kMaxLines = 2 * kGridColumns * kGridRows;
  HDC dc_;
  void FillBlocks() {
    HBRUSH brush = CreateSolidBrush(colour_);
    for (int i = 0; i < lines_; ++i) {
      const POINT* p = &points_[i * 3];
      for (int j = 0; j < 2; ++j) {
        const RECT r = LinePixels(p[j], p[j + 1]);
        if (r.right > r.left && r.bottom > r.top) FillRect(dc_, &r, brush);
      }
    }
    DeleteObject(brush);
  }

  PaintColors& colors_;
  bool scaled_;
  COLORREF colour_ = 0;
  POINT points_[kMaxLines * 3];
  DWORD counts_[kMaxLines];
  int lines_ = 0;
};

void DrawReliefFigure(ReliefLines& lines, const MonthScene& scene, int k, int item, int x, int y,
                      int w, int h) {
  lines.Add(ReliefFigureOf(ReliefStyleOf(scene, item), k, x, y, w, h));
}

void DrawFigureOnBox(ReliefLines& lines, const MonthScene& scene, int k, int item, const Box& b) {
  DrawReliefFigure(lines, scene, k, item, b.left, b.top, b.width, b.height);
}

void DrawRelief(ReliefLines& lines, const MonthScene& scene, int item, int column, int row,
                int colorColumn) {
  const Box b = Cell(scene, column, row);
  // Light, mid and dark in turn; where their lines share a pixel the later pen stays.
  for (int k = 0; k < 3; ++k) {
    lines.SelectPen(item, colorColumn, k);
    DrawFigureOnBox(lines, scene, k, item, b);
  }
}

template <class Visit>
void ForEachCell(const PaintCells& cells, Visit visit) {
  // Goes down each column before the next and describes the cell afresh at every visit.
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) visit(c, r, DescribeCell(cells, c, r));
}

// Returns the pen the device context had before; the null pen stays selected for the
// relief phase, which restores it.
HGDIOBJ FillPhase(HDC dc, const MonthScene& scene, const PaintCells& cells, PaintColors& colors,
                  HPEN nullPen) {
  const ViewMetrics g = scene.metrics;
  const StyleSection& style = *scene.style;
  HGDIOBJ startPen = SelectObject(dc, nullPen);
  HBRUSH startBrush = colors.SelectBackBrush(dc, ITEM_DATE, 0);
  Rectangle(dc, 0, 0, g.clientWidth + 1, style.hdt + 1);
  for (int c = 0; c < kGridColumns; ++c) {
    const int w = ColumnWeekday(c, style.sps);
    FillBox(dc, colors, Header(scene, c), HeaderItem(scene, w), WeekdayColorColumn(w));
  }
  CellBlock blocks[3];
  const int count = OtherMonthBlocks(*scene.grid, blocks);
  for (int i = 0; i < count; ++i) {
    const Box from = Cell(scene, blocks[i].column, blocks[i].row);
    colors.FillItemRect(dc, from.left, from.top, blocks[i].columns * g.cellWidth,
                        blocks[i].rows * g.cellHeight, ITEM_BACKGROUND, 0);
  }
  const SelectedCell& selected = cells.selected;
  if (selected.found)
    FillBox(dc, colors, Cell(scene, selected.column, selected.row), selected.item,
            selected.colorColumn);
  // A vertical run of ordinary cells in one column is one rectangle.
  for (int c = 0; c < kGridColumns; ++c) {
    const int colorColumn = WeekdayColorColumn(ColumnWeekday(c, style.sps));
    for (int r = 0; r < kGridRows;) {
      if (!IsOrdinaryCell(cells, c, r)) {
        ++r;
        continue;
      }
      int end = r + 1;
      while (end < kGridRows && IsOrdinaryCell(cells, c, end)) ++end;
      const Box top = Cell(scene, c, r);
      colors.FillItemRect(dc, top.left, top.top, top.width, (end - r) * g.cellHeight, ITEM_DAY,
                          colorColumn);
      r = end;
    }
  }
  ForEachCell(cells, [&](int c, int r, const CellLook& look) {
    if (look.kind == CELL_SPECIAL)
      FillBox(dc, colors, Cell(scene, c, r), look.item, look.colorColumn);
  });
  SelectObject(dc, startBrush);
  return startPen;
}

void ReliefPhase(HDC dc, const MonthScene& scene, const PaintCells& cells, PaintColors& colors,
                 HGDIOBJ startPen) {
  const ViewMetrics g = scene.metrics;
  const StyleSection& style = *scene.style;
  HPEN remembered = colors.SelectReliefPen(dc, ITEM_DATE, 0, 0);
  {
    // The caption band's first figure takes the pen just selected.
    ReliefLines lines(dc, colors, scene.scale);
    DrawReliefFigure(lines, scene, 1, ITEM_DATE, 0, 0, g.clientWidth, style.hdt);
    lines.SelectPen(ITEM_DATE, 0, 2);
    DrawReliefFigure(lines, scene, 2, ITEM_DATE, 0, 0, g.clientWidth, style.hdt);

    int weekdays[7];
    const int headers = HeaderOrder(scene, weekdays);
    for (int k = 0; k < 3; ++k)
      for (int i = 0; i < headers; ++i) {
        const int w = weekdays[i];
        lines.SelectPen(HeaderItem(scene, w), WeekdayColorColumn(w), k);
        DrawFigureOnBox(lines, scene, k, HeaderItem(scene, w),
                        Header(scene, WeekdayColumn(w, style.sps)));
      }
    for (int k = 0; k < 3; ++k) {
      lines.SelectPen(ITEM_BACKGROUND, 0, k);
      ForEachCell(cells, [&](int c, int r, const CellLook& look) {
        if (look.kind == CELL_OTHER_MONTH)
          DrawFigureOnBox(lines, scene, k, ITEM_BACKGROUND, Cell(scene, c, r));
      });
    }
    const SelectedCell& selected = cells.selected;
    if (selected.found)
      DrawRelief(lines, scene, selected.item, selected.column, selected.row, selected.colorColumn);
    for (int k = 0; k < 3; ++k)
      for (int c = 0; c < kGridColumns; ++c) {
        lines.SelectPen(ITEM_DAY, WeekdayColorColumn(ColumnWeekday(c, style.sps)), k);
        for (int r = 0; r < kGridRows; ++r)
          if (IsOrdinaryCell(cells, c, r))
            DrawFigureOnBox(lines, scene, k, ITEM_DAY, Cell(scene, c, r));
      }
    ForEachCell(cells, [&](int c, int r, const CellLook& look) {
      if (look.kind == CELL_SPECIAL) DrawRelief(lines, scene, look.item, c, r, look.colorColumn);
    });
  }
  SelectObject(dc, remembered);
  SelectObject(dc, startPen);
}

void DrawMonthView(HDC dc, const MonthScene& scene, PaintColors& colors, HPEN nullPen) {
  const PaintCells cells = FindPaintCells(scene);
  HGDIOBJ startPen = FillPhase(dc, scene, cells, colors, nullPen);
  ReliefPhase(dc, scene, cells, colors, startPen);
  DrawMonthTexts(dc, scene, cells, colors);
}

// Drawing units mapped onto the target's at the scene's scale, the origin kept where it is.
class ScaledUnits {
 public:
  ScaledUnits(HDC dc, double scale) : dc_(dc), scaled_(scale != 1) {
    if (!scaled_) return;
    constexpr int kUnits = 1 << 12;
    saved_ = SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, kUnits, kUnits, nullptr);
    const int device = static_cast<int>(kUnits * scale + 0.5);
    SetViewportExtEx(dc, device, device, nullptr);
  }
  ScaledUnits(const ScaledUnits&) = delete;
  ScaledUnits& operator=(const ScaledUnits&) = delete;
  ~ScaledUnits() {
    if (scaled_) RestoreDC(dc_, saved_);
  }

 private:
  HDC dc_;
  bool scaled_;
  int saved_ = 0;
};

// The null pen of the fills, made for one drawing.
struct NullPen {
  HPEN pen = CreatePen(PS_NULL, 0, 0);
  NullPen() = default;
  NullPen(const NullPen&) = delete;
  NullPen& operator=(const NullPen&) = delete;
  ~NullPen() { DeleteObject(pen); }
};

}  // namespace

void DrawMonth(HDC dc, const MonthScene& scene) {
  if (scene.style == nullptr || scene.color == nullptr || scene.grid == nullptr ||
      scene.fonts == nullptr || scene.labels.weekdayLabels == nullptr) {
    return;
  }
  const ScaledUnits units(dc, scene.scale);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  const NullPen nullPen;
  PaintColors colors(COLOR_GROUP_CALENDAR, scene.color, scene.scale);
  DrawFooterBar(dc, scene);
  DrawMonthView(dc, scene, colors, nullPen.pen);
  SetBkMode(dc, oldMode);
}

}  // namespace mirt
