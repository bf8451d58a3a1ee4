// The step codes of the selected date and the engine half of a step: check, move, and what
// the move changed, so the window only turns the outcome into repaints and boxes.
#ifndef MIRT_COMMANDS_DATE_STEPS_H
#define MIRT_COMMANDS_DATE_STEPS_H

#include "resources/resource_ids.h"

namespace mirt {

// Step codes; only the low 16 bits count, and codes 4, 5, 7, 8 and above 12 do nothing.
enum StepCode {
  StepPrevDay = 0,
  StepNextDay = 1,
  StepPrevMonth = 2,
  StepNextMonth = 3,
  StepToday = 6,
  StepPrevWeek = 9,
  StepNextWeek = 10,
  StepPrevYear = 11,
  StepNextYear = 12
};

enum StepOutcomeKind {
  STEP_IGNORED,        // not a step code: nothing at all happens
  STEP_REFUSED,        // the engine refused; refusalText names the box's text
  STEP_WITHIN_MONTH,   // a day or week step inside the month on screen
  STEP_MONTH_CHANGED,  // the month on screen changed, or a month or year step
  STEP_TODAY           // nothing moved yet: the window asks and selects the stored today
};

struct StepOutcome {
  StepOutcomeKind kind = STEP_IGNORED;
  int refusalText = 0;
  // Within the month: the new day and the one repainted beside it; for day steps also the
  // new and the old weekday (week steps leave both 0: the weekday stays).
  int newDay = 0, oldDay = 0;
  int newWeekday = 0, oldWeekday = 0;
};

// Runs the engine's check and move for `code` on the selected date.
StepOutcome MoveSelectedDate(int code);

}  // namespace mirt

#endif
