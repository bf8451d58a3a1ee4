// Process-wide state of the calendar window beside AppGlobals: the pointer and menu-key
// flags, the size-correction count, the month grid of the displayed month and the
// customiser the calendar started. Main thread only.
#ifndef MIRT_CALENDAR_BASE_CALENDAR_STATE_H
#define MIRT_CALENDAR_BASE_CALENDAR_STATE_H

#include <windows.h>

#include "schedule/month_grid.h"

namespace mirt {

struct CalendarState {
  bool mouseCaptured = false;
  bool rightButtonUp = false;
  bool rightButtonOnStatusBar = false;
  bool menuKeyPending = false;
  int sizeRetryCount = 0;
  bool minimized = false;
  HANDLE customizerProcess = nullptr;
  MonthGrid grid;
};

CalendarState& Calendar();

}  // namespace mirt

#endif
