// The calendar's paint cycle over the month drawing, with the scene made from AppGlobals,
// the calendar's state, its window texts and its own fonts.
#include "calendar/drawing/paint_calendar.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/window_texts.h"
#include "drawing/font_section.h"
#include "drawing/paint.h"

namespace mirt {
namespace {

// The calendar window's fonts, made for its device context (main thread only).
FontSet calendarFonts;

// Gathers a MonthScene from the process-wide globals, calendar state and texts on each paint and
// hands it to DrawMonth. The font functions read the cell size at the moment of the call, so a
// changed cell size reaches the fonts only through another call.
CellSize CalendarCellSize() {
  const AppGlobals& g = Globals();
  return {g.cellWidth, g.cellHeight};
}

void MakeCalendarFonts(HWND window) {
  calendarFonts = FontSet();  // the old fonts go before the new ones are made
  HDC dc = GetDC(window);
  calendarFonts = MakeFontSet(dc, *Globals().views.font, FONT_GROUP_CALENDAR, CalendarCellSize());
  ReleaseDC(window, dc);
}

}  // namespace

void PaintCalendar(HWND window, int statusHeight) {
  const AppGlobals& g = Globals();
  const WindowTexts& texts = Texts();
  DateRecord selected{};
  GetSelectedDate(&selected);
  const MonthLabels labels{texts.caption, texts.captionLength, static_cast<int>(sizeof texts.caption),
                           texts.weekdayLabels};
  const MonthScene scene =
      MakeMonthScene(g.views, Calendar().grid, calendarFonts, selected,
                     {g.clientWidth, g.clientHeight, g.cellWidth, g.cellHeight}, labels, statusHeight);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  DrawMonth(dc, scene);
  EndPaint(window, &ps);
}

void SetUpCalendarFonts(HWND window, bool load) {
  if (Globals().views.font == nullptr) return;
  SetUpFontSection(window, FONT_GROUP_CALENDAR, load, Globals().views);
  MakeCalendarFonts(window);
}

void RemakeCalendarFonts(HWND window) {
  if (Globals().views.font == nullptr) return;
  CompleteFontSection(window, *Globals().views.font, FONT_GROUP_CALENDAR);
  MakeCalendarFonts(window);
}

void DeleteCalendarFonts() { calendarFonts = FontSet(); }

const FontSet& CalendarFonts() { return calendarFonts; }

}  // namespace mirt
