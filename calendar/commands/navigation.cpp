// Stepping the selected date: the engine's move, the refusal box, and the repaint of
// exactly what the move changed.
#include "calendar/commands/navigation.h"

#include "calendar/base/message_boxes.h"
#include "calendar/commands/date_refresh.h"
#include "calendar/commands/navigation_today.h"
#include "engine/mirtcore.h"

namespace mirt {

void StepSelectedDate(HWND window, int stepCode) {
  const StepOutcome step = MoveSelectedDate(stepCode);
  switch (step.kind) {
    case STEP_IGNORED:
      return;
    case STEP_REFUSED:
      ShowRangeError(window, step.refusalText);
      return;
    case STEP_WITHIN_MONTH:
      RefreshAfterDateChange(window,
                             {false, step.newDay, step.oldDay, step.newWeekday, step.oldWeekday});
      return;
    case STEP_MONTH_CHANGED:
      RefreshWholeMonth(window, step.newWeekday, step.oldWeekday);
      return;
    case STEP_TODAY:
      SelectTodayAsking(window, step.oldWeekday);
      return;
  }
}

}  // namespace mirt
