// The calendar's paint cycle over the month drawing, with the scene taken from AppGlobals,
// the calendar's state and its window texts.
#include "calendar/drawing/paint_calendar.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/window_texts.h"
#include "drawing/fonts.h"
#include "drawing/paint.h"

namespace mirt {
namespace {

// Gathers a MonthScene from the process-wide globals, calendar state and texts on each paint and
// hands it to DrawMonth. The font functions read the cell size at the moment of the call, so a
// changed cell size reaches the fonts only through another call.
CellSize CalendarCellSize() {
  const AppGlobals& g = Globals();
  return {g.cellWidth, g.cellHeight};
}

}  // namespace

void PaintCalendar(HWND window, int statusHeight) {
  const AppGlobals& g = Globals();
  const WindowTexts& texts = Texts();
  MonthScene scene;
  scene.style = g.views.style;
  scene.color = g.views.color;
  // The scene points at the live grid rather than holding a copy, so it is built anew for each
  // paint and dropped afterwards.
  scene.grid = &Calendar().grid;
  scene.metrics = {g.clientWidth, g.clientHeight, g.cellWidth, g.cellHeight};
  scene.caption = texts.caption;
  scene.captionLength = texts.captionLength;
  scene.captionSize = static_cast<int>(sizeof texts.caption);
  scene.weekdayLabels = texts.weekdayLabels;
  scene.statusHeight = statusHeight;
  PAINTSTRUCT ps;
  // BeginPaint also validates the update region; without it Windows would keep sending WM_PAINT.
  HDC dc = BeginPaint(window, &ps);
  DrawMonth(dc, scene);
  EndPaint(window, &ps);
}

void SetUpCalendarFonts(HWND window, bool load) {
  SetUpFonts(window, FONT_GROUP_CALENDAR, load, Globals().views, CalendarCellSize());
}

void RemakeCalendarFonts(HWND window) {
  DeleteFonts(FONT_GROUP_CALENDAR);
  CreateFonts(window, FONT_GROUP_CALENDAR, Globals().views.font, CalendarCellSize());
}

}  // namespace mirt
