// The day-off command of the calendar: flips the selected date's override, saves the year
// and has every calendar and the list window rebuild.
#ifndef MIRT_CALENDAR_COMMANDS_TOGGLE_DAY_OFF_H
#define MIRT_CALENDAR_COMMANDS_TOGGLE_DAY_OFF_H

#include <windows.h>

#include "holidays/day_off.h"

namespace mirt {

// Toggles the override of the engine's selected date in its DOff file, read afresh under
// the family's file mutex, and keeps the process's table (the month grid's) as the file
// then holds it; then enumerates the top-level windows with BroadcastRefreshProc. A busy
// lock or a file that cannot be written is reported in a box owned by `owner`.
void ToggleDayOff(HWND owner, DayOffTable& table);

}  // namespace mirt

#endif
