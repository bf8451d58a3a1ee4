// Stepping the selected date: the engine's move, the refusal box, and the repaint of
// exactly what the move changed.
#include "commands/win32/navigation.h"

#include "app/window/calendar_state.h"
#include "app/window/resource_text.h"
#include "calendar/base/app_globals.h"
#include "calendar/base/siblings.h"
#include "commands/win32/navigation_today.h"
#include "engine/mirtcore.h"
#include "family/win32/wide_text.h"
#include "schedule/day_marks.h"
#include "view/win32/input.h"

namespace mirt {

// Turns the outcome of a date step into repaints, a refusal box or the question about today.
// StepSelectedDate lets MoveSelectedDate change the date first, then repaints either two days or,
// through RefreshWholeMonth, the whole view. RefreshWholeMonth reads the new month's day marks
// before it invalidates anything, and both paths end by updating the list window.
void RefreshWholeMonth(HWND window, HWND statusBar, int newWeekday, int oldWeekday) {
  RefreshDayMarks(Globals().views, Calendar().grid);
  InvalidateSelectionChange(window, statusBar, 0, 0, newWeekday, oldWeekday);
  InvalidateWholeView(window, statusBar);
  ShowListWindow(0);
}

void StepSelectedDate(HWND window, HWND statusBar, int stepCode) {
  const StepOutcome step = MoveSelectedDate(stepCode);
  switch (step.kind) {
    case STEP_IGNORED:
      return;
    case STEP_REFUSED:
      ShowRangeError(window, step.refusalText);
      return;
    case STEP_WITHIN_MONTH:
      // The outcome already names both days: a week step from 8 to 15 gives newDay 15 and oldDay
      // 15 - 7 = 8, with both weekdays 0.
      InvalidateSelectionChange(window, statusBar, step.newDay, step.oldDay, step.newWeekday,
                                step.oldWeekday);
      RefreshCaptionBand(window);
      ShowListWindow(0);
      return;
    case STEP_MONTH_CHANGED:
      RefreshWholeMonth(window, statusBar, step.newWeekday, step.oldWeekday);
      return;
    case STEP_TODAY:
      SelectTodayAsking(window, statusBar, step.oldWeekday);
      return;
  }
}

void ShowRangeError(HWND owner, int stringId) {
  char text[80];
  LoadSjisString(stringId, text, sizeof text);
  MessageBeep(MB_ICONHAND);
  // The null caption gives the system's default error title.
  MessageBoxW(owner, WideFromSjis(text).c_str(), nullptr, MB_OK | MB_ICONHAND);
}

}  // namespace mirt
