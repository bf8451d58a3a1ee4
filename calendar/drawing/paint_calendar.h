// The calendar window's paint: the month drawn from the calendar's own sections, grid,
// sizes and texts; and the calendar's fonts made from its sections at its cell size.
#ifndef MIRT_CALENDAR_DRAWING_PAINT_CALENDAR_H
#define MIRT_CALENDAR_DRAWING_PAINT_CALENDAR_H

#include <windows.h>

namespace mirt {

// The handler of WM_PAINT of the calendar window.
void PaintCalendar(HWND window, int statusHeight);
// Group 0 fonts: set up (loading the settings when asked) or made anew.
void SetUpCalendarFonts(HWND window, bool load);
void RemakeCalendarFonts(HWND window);

}  // namespace mirt

#endif
