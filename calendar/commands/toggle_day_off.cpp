// The shell side of the day-off command: the selected date from the engine, the DOff stem
// from the Path section, the family's file mutex around the read-modify-write, the user
// told of a failure, and the broadcast that makes every calendar re-read the file.
#include "calendar/commands/toggle_day_off.h"

#include <windows.h>

#include "calendar/base/app_globals.h"
#include "family/failure_texts.h"
#include "family/win32/broadcast_refresh.h"
#include "family/win32/family_mutex.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "holidays/day_off.h"

namespace mirt {

void ToggleDayOff(HWND owner, DayOffTable& table) {
  const AppGlobals& g = Globals();
  const PathSection* path = g.views.path;
  if (path == nullptr) return;
  const char* stem = path->dayOffStem;
  const int localeFlag = g.views.mirt->localeFlag;
  const int year = GetSelectedYear();
  table.year = year;
  unsigned long error = 0;
  bool written = false;
  {
    NamedMutexLock lock(kFamilyFileMutex, kFamilyFileWait);
    if (!lock.Held()) {
      TellUser(owner, BoxKind::Error, WideFromSjis(FileBusyText(localeFlag)));
      return;
    }
    written = ToggleDayOffInFile(stem, GetSelectedMonth(), GetSelectedDay(), table, &error);
  }
  // Every calendar rebuilds from the changed file. A failed write changed nothing: the
  // screens show what the file holds already, and no reload may start the subscription's
  // write (a full disk would give a second box over the first).
  if (written) {
    EnumWindows(BroadcastRefreshProc, 0);
    return;
  }
  if (error != 0)
    TellUser(owner, BoxKind::Error,
             WideFromSjis(FileWriteFailureText(localeFlag, DayOffFileName(stem, year))),
             BoxOptions::SystemError(error));
}

}  // namespace mirt
