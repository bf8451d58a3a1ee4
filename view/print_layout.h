// Where a printed page puts things, in the printer's pixels: a month page (title, weekday
// row, the weeks the month needs filling the printable area inside the margins) and a
// year page (twelve small months in a grid by orientation, the holiday list below).
#ifndef MIRT_VIEW_PRINT_LAYOUT_H
#define MIRT_VIEW_PRINT_LAYOUT_H

#include "schedule/month_grid.h"
#include "view/layout.h"

namespace mirt {

// The printable area of a page: its size in pixels and the resolution, pixels per inch.
struct PageArea {
  int width = 0, height = 0;
  int dpiX = 0, dpiY = 0;
};

// Pixels of a length in tenths of a millimetre at a resolution.
int PagePixels(int tenthsOfMillimetre, int dpi);

struct MonthPageLayout {
  Box title;
  Box weekdays;                        // the row of names over the columns
  int rows = 6;                        // the weeks shown: 5, or 6 where the month needs them
  Box cells[kGridColumns][kGridRows];  // [column][row]; rows past `rows` are empty
  int firstRow =
      0;  // the grid row shown first (a leading row of the month before only is left out)
};

// The rows of the grid that hold a day of the month: from `first` on, `count` of them.
void MonthRows(const MonthGrid& grid, int* first, int* count);
MonthPageLayout LayOutMonthPage(const PageArea& area, const MonthGrid& grid);

struct YearPageLayout {
  Box title;
  int columns = 3, rows = 4;  // of months: 3 x 4 upright, 4 x 3 across
  Box months[12];             // each small month's box
  Box holidays;               // the list of the year's holidays below the months
};
YearPageLayout LayOutYearPage(const PageArea& area);

// The parts of a small month of the year page inside its box.
struct SmallMonthLayout {
  Box title;
  Box weekdays[kGridColumns];
  Box cells[kGridColumns][kGridRows];
};
SmallMonthLayout LayOutSmallMonth(const Box& box);

}  // namespace mirt

#endif
