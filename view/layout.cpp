// Geometry of the calendar's client area.
#include "view/layout.h"

namespace mirt {

namespace {
// Divides the client area into bands and cells and maps pointer positions back to columns, rows
// and footer buttons. CellSizeFor derives the cell size; the box and pointer functions take a cell
// size as input, so they agree only when given the same one. Results depend on the arguments
// alone.
int MondayShift(int sps) { return sps != 0 ? 1 : 0; }
// The remainder of a negative number is negative in C++, hence the second step: Sunday with sps
// set gives 0 - 1 = -1, which becomes column 6.
int Mod7(int v) { return ((v % 7) + 7) % 7; }
}  // namespace

int ColumnWeekday(int column, int sps) { return Mod7(column + MondayShift(sps)); }
int WeekdayColumn(int weekday, int sps) { return Mod7(weekday - MondayShift(sps)); }

int WeekdayColorColumn(int weekday) {
  if (weekday == 0) return 1;
  if (weekday == 6) return 2;
  return 0;
}

CellSize CellSizeFor(int clientWidth, int clientHeight, int statusHeight, const StyleSection& style) {
  CellSize size;
  size.width = clientWidth / 7;
  // In 64 bits: the settings may hold any int32.
  long long base = static_cast<long long>(statusHeight) + style.hbt + style.headerHeight - 1;
  // With a client height of 199, status bar 20, hbt 20 and headerHeight 40, base is 79 and the
  // cells are 120 / 6 = 20 high.
  size.height = base < clientHeight ? static_cast<int>((clientHeight - base) / 6) : 0;
  return size;
}

Box CaptionBand(const ViewMetrics& m, const StyleSection& style) {
  return {0, 0, m.clientWidth, style.hdt};
}

Box WeekdayBand(const ViewMetrics& m, const StyleSection& style) {
  return {0, style.hdt, 7 * m.cellWidth, style.hwk};
}

Box DayGridBand(const ViewMetrics& m, const StyleSection& style) {
  return {0, style.headerHeight, 7 * m.cellWidth, 6 * m.cellHeight};
}

Box FooterBand(const ViewMetrics& m, const StyleSection& style, int statusHeight) {
  // The footer overlaps the last pixel row of the grid. The same - 1 in CellSizeFor's base makes
  // the footer hbt high plus the 0 to 5 pixels its division left over, as long as cells have a
  // height.
  int top = style.headerHeight + 6 * m.cellHeight - 1;
  return {0, top, m.clientWidth, m.clientHeight - statusHeight - top};
}

Box DayCellBox(const ViewMetrics& m, const StyleSection& style, int column, int row) {
  return {column * m.cellWidth, style.headerHeight + row * m.cellHeight, m.cellWidth, m.cellHeight};
}

Box HeaderCellBox(const ViewMetrics& m, const StyleSection& style, int column) {
  return {column * m.cellWidth, style.hdt, m.cellWidth, style.hwk};
}

int PointerColumn(int x, int cellWidth) {
  if (cellWidth <= 0) return -1;
  // Adding 1 gives a cell's last pixel to the next column: with cellWidth 30, x = 29 is column 1
  // and x = 209 is column 7, which callers must reject.
  return (x + 1) / cellWidth;
}

int PointerRow(int y, int cellHeight, const StyleSection& style) {
  if (cellHeight <= 0 || y < style.headerHeight) return -1;
  return (y - style.headerHeight) / cellHeight;
}

FooterAction FooterButtonAt(int x, int clientWidth, int cellWidth, int mbt, int ybt) {
  const int c = cellWidth;
  const int p = (5 * c) / 2;
  // The outer cell must be tested before the wider p range. With c = 30 and both flags set, x = 20
  // is the year button and x = 50 the month button; with ybt alone, both are the year button.
  if (x < c && ybt) return FOOTER_PREV_YEAR;
  if (x < p) {
    if (mbt) return FOOTER_PREV_MONTH;
    if (ybt) return FOOTER_PREV_YEAR;
  }
  if (x > clientWidth - c && ybt) return FOOTER_NEXT_YEAR;
  if (x > clientWidth - p) {
    if (mbt) return FOOTER_NEXT_MONTH;
    if (ybt) return FOOTER_NEXT_YEAR;
    return FOOTER_TODAY;
  }
  return FOOTER_TODAY;
}

int FooterButtons(int clientWidth, int cellWidth, int mbt, int ybt, FooterButton out[5]) {
  const int w = clientWidth;
  const int c = cellWidth;
  const int p = (5 * c) / 2;
  const int q = (3 * c) / 2;
  // Neighbours overlap by one pixel. For w = 210, c = 30 and both flags set, the buttons span -1
  // to 30, 29 to 75, 74 to 135, 134 to 180 and 179 to 210.
  const FooterButton today{FOOTER_TODAY, p - 1, w - 2 * p + 1, GLYPH_SQUARE};
  int n = 0;
  if (ybt && mbt) {
    out[n++] = {FOOTER_PREV_YEAR, -1, c + 1, GLYPH_DOUBLE_LEFT};
    out[n++] = {FOOTER_PREV_MONTH, c - 1, q + 1, GLYPH_LEFT};
    out[n++] = today;
    out[n++] = {FOOTER_NEXT_MONTH, w - p - 1, q + 1, GLYPH_RIGHT};
    out[n++] = {FOOTER_NEXT_YEAR, w - c - 1, c + 1, GLYPH_DOUBLE_RIGHT};
  } else if (ybt) {
    out[n++] = {FOOTER_PREV_YEAR, -1, p + 1, GLYPH_DOUBLE_LEFT};
    out[n++] = today;
    out[n++] = {FOOTER_NEXT_YEAR, w - p - 1, p + 1, GLYPH_DOUBLE_RIGHT};
  } else if (mbt) {
    out[n++] = {FOOTER_PREV_MONTH, -1, p + 1, GLYPH_LEFT};
    out[n++] = today;
    out[n++] = {FOOTER_NEXT_MONTH, w - p - 1, p + 1, GLYPH_RIGHT};
  } else {
    out[n++] = {FOOTER_TODAY, -1, w + 1, GLYPH_SQUARE};
  }
  return n;
}

}  // namespace mirt
