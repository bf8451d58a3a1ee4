// Selection by mouse: pressing and dragging over the days and the weekday band, the footer
// buttons, releasing over another month's day, and the double click.
#include "calendar/window/input.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/commands/month_refresh.h"
#include "calendar/commands/navigation.h"
#include "calendar/drawing/selection_repaint.h"
#include "calendar/list/list_window.h"
#include "engine/mirtcore.h"
#include "view/input_table.h"
#include "view/pointer_spot.h"

namespace mirt {

namespace {

const StyleSection& Style() { return *Globals().views.style; }

int CellDayAt(int column, int row) { return Calendar().grid.cellDay[CellIndex(column, row)]; }

void StartCapture(HWND window, bool* mouseCaptured) {
  if (*mouseCaptured) return;
  *mouseCaptured = true;
  SetCapture(window);
}

// Within the displayed month only: the engine refuses a weekday in another month.
void PressWeekday(HWND window, HWND statusBar, int column) {
  const int oldDay = GetSelectedDay();
  const int weekday = ColumnWeekday(column, Style().sps);
  const int oldWeekday = SelectWeekdayOfWeek(weekday, Style().sps, 0);
  if (oldWeekday == -1 || oldWeekday == weekday) return;
  InvalidateSelectionChange(window, statusBar, GetSelectedDay(), oldDay, weekday, oldWeekday);
  RefreshCaptionBand(window);
  ShowListWindow(0);
}

void PressDay(HWND window, HWND statusBar, int day) {
  if (!IsSelectedDay(day)) {
    const int oldWeekday = GetSelectedWeekday();
    const int oldDay = SelectDayInMonth(day);
    InvalidateSelectionChange(window, statusBar, day, oldDay, GetSelectedWeekday(), oldWeekday);
    RefreshCaptionBand(window);
  }
  // Publish once per change, also when another process published a different date.
  if (!MatchesSelectedDate(&Globals().views.day->selected)) ShowListWindow(0);
}

bool IsOtherMonthDay(int cellDay) { return cellDay == 0 || IsOtherMonthCell(cellDay); }

// A release over a day of the previous (rows 0..2) or next month jumps to it.
void JumpToOtherMonthDay(HWND window, HWND statusBar, int row, int cellDay) {
  DateRecord date;
  GetSelectedDate(&date);
  const int oldWeekday = GetSelectedWeekday();
  if (row < 3) {
    StepToPreviousMonth(&date.year, &date.month);
  } else {
    StepToNextMonth(&date.year, &date.month);
  }
  date.day = CellDayOfMonth(cellDay);
  date.weekday = WeekdayOf(date.year, date.month, date.day);
  date.daysFromToday = DaysBetween(&date, &Globals().views.day->today);
  // Refused only past the range's ends: nothing moved, nothing to redraw.
  if (!SetSelectedDate(&date)) return;
  RefreshWholeMonth(window, statusBar, date.weekday, oldWeekday);
}

}  // namespace

void HandlePointerPress(HWND window, HWND statusBar, UINT message, POINT pos, bool* mouseCaptured) {
  const PointerSpot spot = PressSpot(PointerFromWords(pos.x, pos.y), CurrentViewMetrics(), Style());
  if (spot.ignored) return;
  if (spot.weekdayBand) {
    StartCapture(window, mouseCaptured);
    PressWeekday(window, statusBar, spot.column);
    return;
  }
  if (spot.row == kFooterRow) {
    // Buttons act on a real press only, never on a drag over them.
    if (message == WM_MOUSEMOVE) return;
    const PointerPos p = PointerFromWords(pos.x, pos.y);
    const FooterAction action = FooterButtonAt(p.x, Globals().clientWidth, Globals().cellWidth,
                                               Style().mbt, Style().ybt);
    StepSelectedDate(window, statusBar, FooterStepCode(action));
    return;
  }
  const int day = CellDayAt(spot.column, spot.row);
  if (IsOtherMonthDay(day)) return;
  StartCapture(window, mouseCaptured);
  PressDay(window, statusBar, day);
}

void HandlePointerRelease(HWND window, HWND statusBar, POINT pos) {
  const PointerSpot spot = ReleaseSpot(PointerFromWords(pos.x, pos.y), CurrentViewMetrics(), Style());
  if (spot.ignored) return;
  if (spot.weekdayBand) {
    const int weekday = ColumnWeekday(spot.column, Style().sps);
    const int oldWeekday = SelectWeekdayOfWeek(weekday, Style().sps, 1);
    if (oldWeekday != -1) RefreshWholeMonth(window, statusBar, weekday, oldWeekday);
  }
  if (spot.row < 0) return;
  const int day = CellDayAt(spot.column, spot.row);
  if (!IsOtherMonthCell(day)) return;
  JumpToOtherMonthDay(window, statusBar, spot.row, day);
}

int HandleDoubleClick(HWND window, HWND statusBar, POINT pos) {
  const PointerPos p = PointerFromWords(pos.x, pos.y);
  const PointerSpot spot = DoubleClickSpot(p, CurrentViewMetrics(), Style());
  if (spot.ignored) return 0;
  if (spot.row != kFooterRow) {
    if (spot.column >= 0 && spot.column <= 6 && !IsOtherMonthCell(CellDayAt(spot.column, spot.row)))
      ShowListWindow(1);
    return 1;
  }
  const FooterAction action = FooterButtonAt(p.x, Globals().clientWidth, Globals().cellWidth,
                                             Style().mbt, Style().ybt);
  // The first press already stepped; the second steps again. Today does not repeat.
  if (action != FOOTER_TODAY) StepSelectedDate(window, statusBar, FooterStepCode(action));
  return 0;
}

}  // namespace mirt
