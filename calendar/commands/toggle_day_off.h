// The day-off command of the calendar: flips the selected date's override, saves the year
// and has every calendar and the list window rebuild.
#ifndef MIRT_CALENDAR_COMMANDS_TOGGLE_DAY_OFF_H
#define MIRT_CALENDAR_COMMANDS_TOGGLE_DAY_OFF_H

#include "holidays/day_off.h"

namespace mirt {

// Toggles the override of the engine's selected date in the process's table (the month
// grid's) and rewrites its DOff file (a failure is not reported; the change then lasts
// until the next reload), then enumerates the top-level windows with BroadcastRefreshProc.
void ToggleDayOff(DayOffTable& table);

}  // namespace mirt

#endif
