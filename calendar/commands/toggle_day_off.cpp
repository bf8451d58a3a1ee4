// The shell side of the day-off command: the selected date from the engine, the DOff stem
// from the Path section, and the broadcast that makes every calendar re-read the file.
#include "calendar/commands/toggle_day_off.h"

#include <windows.h>

#include "calendar/base/app_globals.h"
#include "family/win32/broadcast_refresh.h"
#include "holidays/day_off.h"

namespace mirt {

void ToggleDayOff(DayOffTable& table) {
  const PathSection* path = Globals().views.path;
  if (path == nullptr) return;
  const char* stem = path->dayOffStem;
  const int year = GetSelectedYear();
  // The table holds the year of the last grid rebuild; a toggle always works on the
  // selected year's file.
  if (table.year != year) LoadDayOffOverrides(stem, year, table);
  ToggleDayOffInFile(stem, GetSelectedMonth(), GetSelectedDay(), table);
  EnumWindows(BroadcastRefreshProc, 0);
}

}  // namespace mirt
