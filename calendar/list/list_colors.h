// The list window's colours: colour group 1 read from the list's settings file, and the
// band brushes of a paint.
#ifndef MIRT_CALENDAR_LIST_LIST_COLORS_H
#define MIRT_CALENDAR_LIST_LIST_COLORS_H

#include <windows.h>

#include "drawing/colors.h"

namespace mirt {

// Reads colour group 1 from listIni into the Color section.
void LoadListColors();
// The separator colour: the foreground of list item 0, column 0.
COLORREF ListSeparatorColor();
// Fills w x h pixels at (x, y) with the background of a list item and column of the
// paint's colours, drawing with the current pen (the null pen), and selects the previous
// brush again.
void FillListItemRect(HDC dc, PaintColors& colors, int x, int y, int w, int h, int item,
                      int column);

}  // namespace mirt

#endif
