// Mirt.exe: the process entry of the calendar.
#include <windows.h>

#include "calendar/base/app_globals.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "family/start_date.h"
#include "family/win32/shared_sections.h"

namespace {

// Windows NT before 3.51 and Win32s cannot run the calendar.
bool SystemAccepted() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  GetVersionExA(&version);
  if (version.dwPlatformId == VER_PLATFORM_WIN32s) return false;
  if (version.dwPlatformId == VER_PLATFORM_WIN32_NT && version.dwMajorVersion < 4 &&
      version.dwMinorVersion < 51) {
    return false;
  }
  return true;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int showCommand) {
  mirt::AppGlobals& g = mirt::Globals();
  g.instance = instance;
  if (!SystemAccepted()) return 0;
  mirt::SaveCommandLine(commandLine);
  if (mirt::StartCalendarInstance(g, mirt::CalendarWndProc, showCommand) == nullptr) {
    mirt::ReleaseSharedSections(g);
    return 0;
  }
  int code = mirt::RunCalendarMessageLoop();
  mirt::ReleaseSharedSections(g);
  return code;
}
