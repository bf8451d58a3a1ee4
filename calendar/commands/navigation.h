// Stepping the selected date by a day, week, month or year, or back to today, with the
// range checks at 1582-10-15 and 9999-12-31 and the repaint of what changed.
#ifndef MIRT_CALENDAR_COMMANDS_NAVIGATION_H
#define MIRT_CALENDAR_COMMANDS_NAVIGATION_H

#include <windows.h>

#include "commands/date_steps.h"

namespace mirt {

void StepSelectedDate(HWND window, int stepCode);

}  // namespace mirt

#endif
