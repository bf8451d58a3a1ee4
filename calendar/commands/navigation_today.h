// The Today step: asks whether to take the clock's new date when the stored today is
// behind it, then selects the stored today with a full refresh.
#ifndef MIRT_CALENDAR_COMMANDS_NAVIGATION_TODAY_H
#define MIRT_CALENDAR_COMMANDS_NAVIGATION_TODAY_H

#include <windows.h>

namespace mirt {

// oldWeekday: the selected weekday before the step.
void SelectTodayAsking(HWND window, int oldWeekday);

}  // namespace mirt

#endif
