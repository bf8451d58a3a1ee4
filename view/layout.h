// Geometry of the calendar's client area: the caption band, the weekday band, the day grid
// of 7 x 6 cells and the footer bar; the column of a weekday and of a pointer; the footer
// buttons. Shared by painting, input and sizing, so each rule lives here once.
#ifndef MIRT_VIEW_LAYOUT_H
#define MIRT_VIEW_LAYOUT_H

#include "family/sections_layout.h"

namespace mirt {

struct Box {
  int left = 0, top = 0, width = 0, height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  bool operator==(const Box&) const = default;
};

// The sizes the sizing rule accepted (cells may be 0 in a very small window).
struct ViewMetrics {
  int clientWidth = 0, clientHeight = 0;
  int cellWidth = 0, cellHeight = 0;
};

// Column c shows weekday (c + s) mod 7, s = 1 when sps is set.
int ColumnWeekday(int column, int sps);
int WeekdayColumn(int weekday, int sps);
// Colour column of a weekday: 1 Sunday, 2 Saturday, 0 Monday to Friday.
int WeekdayColorColumn(int weekday);

struct CellSize {
  int width = 0, height = 0;
};
// cellWidth = W / 7; cellHeight = (H - B) / 6 with B = S + hbt + headerHeight - 1, 0 when
// B >= H.
CellSize CellSizeFor(int clientWidth, int clientHeight, int statusHeight, const StyleSection& style);

Box CaptionBand(const ViewMetrics& m, const StyleSection& style);
Box WeekdayBand(const ViewMetrics& m, const StyleSection& style);
Box DayGridBand(const ViewMetrics& m, const StyleSection& style);
// From F = headerHeight + 6 * cellHeight - 1 down to the status bar.
Box FooterBand(const ViewMetrics& m, const StyleSection& style, int statusHeight);
Box DayCellBox(const ViewMetrics& m, const StyleSection& style, int column, int row);
Box HeaderCellBox(const ViewMetrics& m, const StyleSection& style, int column);

// Column under a pointer at client x: (x + 1) / cellWidth; -1 when cellWidth is 0 (there is
// no cell to hit).
int PointerColumn(int x, int cellWidth);
// Row under a pointer at client y within the grid: (y - headerHeight) / cellHeight, -1 above
// the grid or when cellHeight is 0.
int PointerRow(int y, int cellHeight, const StyleSection& style);

enum FooterAction { FOOTER_PREV_YEAR, FOOTER_PREV_MONTH, FOOTER_TODAY, FOOTER_NEXT_MONTH, FOOTER_NEXT_YEAR };

enum GlyphCode {
  GLYPH_SQUARE = 0,
  GLYPH_LEFT = 3,
  GLYPH_RIGHT = 4,
  GLYPH_DOUBLE_LEFT = 5,
  GLYPH_DOUBLE_RIGHT = 6
};

// The footer action at client x for a client width W and cell width c.
FooterAction FooterButtonAt(int x, int clientWidth, int cellWidth, int mbt, int ybt);

struct FooterButton {
  FooterAction action;
  int left;
  int width;
  GlyphCode glyph;
};
// The buttons left to right (1, 3 or 5 of them); returns how many were written.
int FooterButtons(int clientWidth, int cellWidth, int mbt, int ybt, FooterButton out[5]);

}  // namespace mirt

#endif
