// The one-second date watch of the calendar (timer 1): started by the only calendar,
// stopped at close, handed over to a remaining calendar when its owner closes.
#ifndef MIRT_CALENDAR_BASE_DATE_WATCH_H
#define MIRT_CALENDAR_BASE_DATE_WATCH_H

#include <windows.h>

namespace mirt {

// wParam of WM_CALENDAR_TIMER_START from a closing calendar whose watch ran: accepted
// whatever instanceCount says. The family's other senders pass 0.
constexpr WPARAM kTimerHandover = 1;

void StartDateWatch(HWND window);
void StopDateWatch(HWND window);
bool DateWatchRunning();

}  // namespace mirt

#endif
