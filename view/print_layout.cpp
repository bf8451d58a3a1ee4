// Laying out the printed month and year pages in proportion to the printable area, with
// the margins and bands sized in millimetres so a page looks the same at any resolution.
#include "view/print_layout.h"

#include <algorithm>

namespace mirt {
namespace {

// These three lengths are in tenths of a millimetre, the unit PagePixels takes.
constexpr int kMargin = 100;        // 10 mm inside the printable area
constexpr int kTitleHeight = 150;   // 15 mm
constexpr int kWeekdayHeight = 80;  // 8 mm

// The box is relative to the printable area's top left corner. On an area smaller than two margins
// its size becomes 0, not negative.
Box Inner(const PageArea& a) {
  const int mx = PagePixels(kMargin, a.dpiX), my = PagePixels(kMargin, a.dpiY);
  return {mx, my, std::max(0, a.width - 2 * mx), std::max(0, a.height - 2 * my)};
}

// Splits `length` from `start` into `parts` pieces, the rounding spread over them.
int Edge(int start, int length, int parts, int i) { return start + length * i / parts; }

// Cells holding 0 or less, or a day of a neighbouring month, do not count.
bool RowHasMonthDay(const MonthGrid& grid, int row) {
  for (int c = 0; c < kGridColumns; ++c) {
    const int day = grid.cellDay[CellIndex(c, row)];
    if (day > 0 && !IsOtherMonthCell(day)) return true;
  }
  return false;
}

}  // namespace

// An inch is 254 tenths of a millimetre. The product is taken in 64 bits and the division drops
// the fraction: 100 at 600 dpi gives 60000 / 254 = 236.
int PagePixels(int tenthsOfMillimetre, int dpi) {
  return static_cast<int>(static_cast<long long>(tenthsOfMillimetre) * dpi / 254);
}

void MonthRows(const MonthGrid& grid, int* first, int* count) {
  // `end` is one past the last row kept; rows are trimmed from both ends, never from the middle.
  int begin = 0, end = kGridRows;
  while (begin < kGridRows && !RowHasMonthDay(grid, begin)) ++begin;
  while (end > begin && !RowHasMonthDay(grid, end - 1)) --end;
  *first = begin;
  *count = std::max(1, end - begin);
  // With no day of the month in the grid, `begin` has run past the last row; row 0 with a count of
  // 1 keeps the result inside the grid.
  if (begin == kGridRows) *first = 0;
}

MonthPageLayout LayOutMonthPage(const PageArea& area, const MonthGrid& grid) {
  MonthPageLayout l;
  const Box inner = Inner(area);
  // The caps of a sixth and a tenth leave most of a short page to the weeks.
  const int titleHeight = std::min(PagePixels(kTitleHeight, area.dpiY), inner.height / 6);
  const int weekdayHeight = std::min(PagePixels(kWeekdayHeight, area.dpiY), inner.height / 10);
  l.title = {inner.left, inner.top, inner.width, titleHeight};
  l.weekdays = {inner.left, inner.top + titleHeight, inner.width, weekdayHeight};
  // Must come before the cells, as l.rows divides the height. Page row r shows grid row firstRow +
  // r.
  MonthRows(grid, &l.firstRow, &l.rows);
  const int top = l.weekdays.Bottom();
  const int height = inner.Bottom() - top;
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < l.rows; ++r) {
      // Each right edge is the next column's left edge, so no pixel is lost: a width of 100 gives
      // columns of 14, 14, 14, 15, 14, 14 and 15.
      const int x0 = Edge(inner.left, inner.width, kGridColumns, c);
      const int x1 = Edge(inner.left, inner.width, kGridColumns, c + 1);
      const int y0 = Edge(top, height, l.rows, r), y1 = Edge(top, height, l.rows, r + 1);
      l.cells[c][r] = {x0, y0, x1 - x0, y1 - y0};
    }
  return l;
}

YearPageLayout LayOutYearPage(const PageArea& area) {
  YearPageLayout l;
  const Box inner = Inner(area);
  // A square page counts as upright.
  const bool across = area.width > area.height;
  l.columns = across ? 4 : 3;
  l.rows = across ? 3 : 4;
  const int titleHeight = std::min(PagePixels(kTitleHeight, area.dpiY), inner.height / 8);
  l.title = {inner.left, inner.top, inner.width, titleHeight};
  const int listHeight = inner.height / (across ? 5 : 6);
  const int top = inner.top + titleHeight;
  const int height = std::max(0, inner.height - titleHeight - listHeight);
  const int gap = PagePixels(40, area.dpiX);  // 4 mm between the months
  for (int i = 0; i < 12; ++i) {
    const int c = i % l.columns, r = i / l.columns;
    const int x0 = Edge(inner.left, inner.width, l.columns, c);
    const int x1 = Edge(inner.left, inner.width, l.columns, c + 1);
    const int y0 = Edge(top, height, l.rows, r), y1 = Edge(top, height, l.rows, r + 1);
    // Half the gap comes off before each month and the rest after it, so neighbours stand a full
    // gap apart.
    l.months[i] = {x0 + gap / 2, y0 + gap / 2, std::max(0, x1 - x0 - gap),
                   std::max(0, y1 - y0 - gap)};
  }
  l.holidays = {inner.left, top + height, inner.width, inner.Bottom() - top - height};
  return l;
}

SmallMonthLayout LayOutSmallMonth(const Box& box) {
  SmallMonthLayout l;
  // The title and the weekday names take one row each; pixels left over by the division stay blank
  // at the bottom.
  const int rowHeight = box.height / (kGridRows + 2);
  l.title = {box.left, box.top, box.width, rowHeight};
  for (int c = 0; c < kGridColumns; ++c) {
    const int x0 = Edge(box.left, box.width, kGridColumns, c);
    const int x1 = Edge(box.left, box.width, kGridColumns, c + 1);
    l.weekdays[c] = {x0, box.top + rowHeight, x1 - x0, rowHeight};
    // Unlike the month page, every grid row gets a box, so row heights do not depend on the month.
    for (int r = 0; r < kGridRows; ++r)
      l.cells[c][r] = {x0, box.top + (r + 2) * rowHeight, x1 - x0, rowHeight};
  }
  return l;
}

}  // namespace mirt
