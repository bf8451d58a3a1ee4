// Stepping the selected date by a day, week, month or year, or back to today, with the
// range checks at 1582-10-15 and 9999-12-31 and the repaint of what changed.
#ifndef MIRT_COMMANDS_WIN32_NAVIGATION_H
#define MIRT_COMMANDS_WIN32_NAVIGATION_H

#include <windows.h>

#include "commands/date_steps.h"

namespace mirt {

void StepSelectedDate(HWND window, HWND statusBar, int stepCode);
// Beep and a stop box with string `stringId`, owned by `owner`.
void ShowRangeError(HWND owner, int stringId);

// After the month on screen changed: the marks of the new month, the weekday header cells
// when the weekday moved, the caption, status, title and whole grid, then the published
// date.
void RefreshWholeMonth(HWND window, HWND statusBar, int newWeekday, int oldWeekday);

}  // namespace mirt

#endif
