// A printed page drawn into a printer's (or a metafile's, or a preview's) device context at
// its own resolution: vector text and lines, the fonts of the user's settings scaled by the
// page. A month page (title, weekday row, the weeks of the month with each day's number in
// its colour, the chosen facts and the first schedule lines) or the year page (twelve
// small months and the year's holidays by name).
#ifndef MIRT_DRAWING_PRINT_PAGE_H
#define MIRT_DRAWING_PRINT_PAGE_H

#include <windows.h>

#include "family/sections_layout.h"
#include "view/print_choices.h"
#include "view/print_layout.h"

namespace mirt {

// What the pages are made from: the sections (settings, colours, fonts, holidays, the
// schedule folders), the choices and the month the calendar shows.
struct PrintSource {
  SharedViews views;
  PrintChoices choices;
  int shownYear = 0, shownMonth = 0;
};

// Draws page `page` (0-based, PrintPageCount of the choices) into dc, whose units are the
// printable area's pixels with the origin at its top-left corner (a printer's own units).
void DrawPrintPage(HDC dc, const PrintSource& source, const PageArea& area, int page);

}  // namespace mirt

#endif
