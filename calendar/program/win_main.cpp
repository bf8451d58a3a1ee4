// Mirt.exe: the process entry of the calendar.
#include <windows.h>

#include "calendar/base/app_globals.h"
#include "calendar/sync/calendar_sync.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "family/start_date.h"
#include "family/win32/os_version.h"
#include "family/win32/shared_sections.h"

namespace {

constexpr DWORD kSyncEndWait = 5000;

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  mirt::AppGlobals& g = mirt::Globals();
  g.instance = instance;
  if (!mirt::SystemAccepted()) return 0;
  mirt::SaveCommandLine(commandLine);
  if (mirt::StartCalendarInstance(g, mirt::CalendarWndProc, showCommand) == nullptr) {
    mirt::ReleaseSharedSections(g);
    return 0;
  }
  int code = mirt::RunCalendarMessageLoop();
  // A sync still running: a moment for it to end (its requests are refused from the close).
  mirt::WaitForSyncEnd(kSyncEndWait);
  mirt::ReleaseSharedSections(g);
  return code;
}
