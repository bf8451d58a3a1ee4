// The calendar window's paint: the month drawn from the calendar's own sections, grid,
// sizes and texts; and the calendar's fonts, made from its sections at its cell size and
// owned here.
#ifndef MIRT_CALENDAR_DRAWING_PAINT_CALENDAR_H
#define MIRT_CALENDAR_DRAWING_PAINT_CALENDAR_H

#include <windows.h>

#include "drawing/font_set.h"

namespace mirt {

// The handler of WM_PAINT of the calendar window.
void PaintCalendar(HWND window, int statusHeight);
// Group 0 of the Font section completed (its settings loaded first when asked) and the
// calendar's fonts made from it; or, after a resize or a reload, made anew.
void SetUpCalendarFonts(HWND window, bool load);
void RemakeCalendarFonts(HWND window);
void DeleteCalendarFonts();
const FontSet& CalendarFonts();

}  // namespace mirt

#endif
