// Selection by mouse: pressing and dragging over the days and the weekday band, the footer
// buttons, releasing over another month's day, and the double click.
#include "calendar/window/input.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/commands/date_refresh.h"
#include "calendar/commands/navigation.h"
#include "calendar/drawing/selection_repaint.h"
#include "calendar/list/list_window.h"
#include "engine/mirtcore.h"
#include "view/input_table.h"
#include "view/pointer_spot.h"

namespace mirt {

namespace {

const StyleSection& CalendarStyle() { return *Globals().views.style; }

int CellDayAt(int column, int row) { return Calendar().grid.cellDay[CellIndex(column, row)]; }

void StartCapture(HWND window) {
  bool& mouseCaptured = Calendar().mouseCaptured;
  if (mouseCaptured) return;
  mouseCaptured = true;
  SetCapture(window);
}

// Within the displayed month only: the engine refuses a weekday in another month.
void PressWeekday(HWND window, int column) {
  const int oldDay = GetSelectedDay();
  const int weekday = ColumnWeekday(column, CalendarStyle().sps);
  const int oldWeekday = SelectWeekdayOfWeek(weekday, CalendarStyle().sps, 0);
  if (oldWeekday == -1 || oldWeekday == weekday) return;
  RefreshAfterDateChange(window, {false, GetSelectedDay(), oldDay, weekday, oldWeekday});
}

// A press on the selected day changes nothing on screen, but may still publish.
void PressDay(HWND window, int day) {
  DateChange change{false, day, day, 0, 0};
  if (!IsSelectedDay(day)) {
    const int oldWeekday = GetSelectedWeekday();
    change.oldDay = SelectDayInMonth(day);
    change.newWeekday = GetSelectedWeekday();
    change.oldWeekday = oldWeekday;
  }
  RefreshAfterDateChange(window, change, ListFollow::IfUnpublished);
}

bool IsOtherMonthDay(int cellDay) { return cellDay == 0 || IsOtherMonthCell(cellDay); }

// A release over a day of the previous (rows 0..2) or next month jumps to it.
void JumpToOtherMonthDay(HWND window, int row, int cellDay) {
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
  RefreshWholeMonth(window, date.weekday, oldWeekday);
}

}  // namespace

void HandlePointerPress(HWND window, UINT message, POINT pos) {
  const PointerSpot spot = PressSpot(PointerFromWords(pos.x, pos.y), CurrentViewMetrics(), CalendarStyle());
  if (spot.ignored) return;
  if (spot.weekdayBand) {
    StartCapture(window);
    PressWeekday(window, spot.column);
    return;
  }
  if (spot.row == kFooterRow) {
    // Buttons act on a real press only, never on a drag over them.
    if (message == WM_MOUSEMOVE) return;
    const PointerPos p = PointerFromWords(pos.x, pos.y);
    const FooterAction action = FooterButtonAt(p.x, Globals().clientWidth, Globals().cellWidth,
                                               CalendarStyle().mbt, CalendarStyle().ybt);
    StepSelectedDate(window, FooterStepCode(action));
    return;
  }
  const int day = CellDayAt(spot.column, spot.row);
  if (IsOtherMonthDay(day)) return;
  StartCapture(window);
  PressDay(window, day);
}

void HandlePointerRelease(HWND window, POINT pos) {
  const PointerSpot spot = ReleaseSpot(PointerFromWords(pos.x, pos.y), CurrentViewMetrics(), CalendarStyle());
  if (spot.ignored) return;
  if (spot.weekdayBand) {
    const int weekday = ColumnWeekday(spot.column, CalendarStyle().sps);
    const int oldWeekday = SelectWeekdayOfWeek(weekday, CalendarStyle().sps, 1);
    if (oldWeekday != -1) RefreshWholeMonth(window, weekday, oldWeekday);
  }
  if (spot.row < 0) return;
  const int day = CellDayAt(spot.column, spot.row);
  if (!IsOtherMonthCell(day)) return;
  JumpToOtherMonthDay(window, spot.row, day);
}

bool HandleDoubleClick(HWND window, POINT pos) {
  const PointerPos p = PointerFromWords(pos.x, pos.y);
  const PointerSpot spot = DoubleClickSpot(p, CurrentViewMetrics(), CalendarStyle());
  if (spot.ignored) return true;
  if (spot.row != kFooterRow) {
    if (spot.column >= 0 && spot.column <= 6 && !IsOtherMonthCell(CellDayAt(spot.column, spot.row)))
      ShowListWindow(1);
    return false;
  }
  const FooterAction action = FooterButtonAt(p.x, Globals().clientWidth, Globals().cellWidth,
                                             CalendarStyle().mbt, CalendarStyle().ybt);
  // The first press already stepped; the second steps again. Today does not repeat.
  if (action != FOOTER_TODAY) StepSelectedDate(window, FooterStepCode(action));
  return true;
}

}  // namespace mirt
