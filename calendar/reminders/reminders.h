// The calendar's timed reminders: the one calendar of the family that holds the reminders'
// mutex plans them, wakes at the next minute that matters (never more than once a minute,
// but every second under the test clock) and shows the notice; the others try to take the
// mutex over once a minute. Off while [env] "rmd" is 0.
#ifndef MIRT_CALENDAR_REMINDERS_REMINDERS_H
#define MIRT_CALENDAR_REMINDERS_REMINDERS_H

#include <windows.h>

namespace mirt {

// The calendar window's timer of the reminders (timer 1 is the date watch).
constexpr UINT_PTR kReminderTimer = 2;

// After the window is made: reads "rmd" and looks for reminders due.
void StartReminders(HWND calendar);
// The family's files or settings changed, today changed, the machine woke: read again.
void RereadReminders(HWND calendar);
void OnReminderTimer(HWND calendar);
// At the close: the notice goes, the mutex is left for the next calendar.
void StopReminders(HWND calendar);

}  // namespace mirt

#endif
