// A stand-in calendar process for the shared-table test: a window of class "Mirt" on the
// named sections that loads the holiday table and the day-off overrides as a calendar does,
// reloads them on WM_CALENDAR_RELOAD and answers the test's questions.
#include <windows.h>

#include <cstdlib>

#include "calendar/base/app_globals.h"
#include "calendar/commands/toggle_day_off.h"
#include "family/win32/family_messages.h"
#include "family/win32/shared_sections.h"
#include "holidays/day_off.h"
#include "holidays/holiday_law.h"
#include "holidays/holiday_table.h"
#include "tests/holidays/standin_protocol.h"

using namespace mirt;
using namespace mirt_test;

namespace {

int reloads = 0;
DayOffTable dayOffs;  // the calendar's table, which its month grid owns
WPARAM lastFlags = 0;

void ReloadDayOffs() {
  LoadDayOffOverrides(Globals().views.path->dayOffStem, GetSelectedYear(), dayOffs);
}

DateRecord DateOf(WPARAM yyyymmdd) {
  const int v = static_cast<int>(yyyymmdd);
  DateRecord date = {v % 100, v / 100 % 100, v / 10000, 0, 0, 0};
  date.weekday = WeekdayOf(date.year, date.month, date.day);
  return date;
}

LRESULT CALLBACK StandInProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DatSection& dat = *Globals().views.dat;
  switch (message) {
    case WM_CALENDAR_RELOAD:
      if (wParam & RELOAD_HOLIDAYS) LoadHolidays(Globals().views.path->holidayFile, dat);
      ReloadDayOffs();
      lastFlags = wParam;
      ++reloads;
      return 0;
    case kAskHolidayKind: {
      const DateRecord date = DateOf(wParam);
      return ClassifyHoliday(dat, &date, nullptr, date.weekday);
    }
    case kAskOverride:
      return dayOffs.At(static_cast<int>(wParam / 100), static_cast<int>(wParam % 100));
    case kAskOverrideYear:
      return dayOffs.year;
    case kAskReloads:
      return reloads;
    case kAskLastFlags:
      return static_cast<LRESULT>(lastFlags);
    case kDoToggleDayOff:
      ToggleDayOff(window, dayOffs);
      return 1;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// Usage: holidays_calendar_standin PROGRAM_FILE YYYYMMDD. The first stand-in (no "Mirt"
// window yet) creates the sections as if it were PROGRAM_FILE and loads the holiday table;
// later ones open them. Each selects the date and loads its overrides.
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  AppGlobals& g = Globals();
  g.instance = GetModuleHandleA(nullptr);
  const bool first = FindWindowA(kCalendarClass, nullptr) == nullptr;
  if (first ? !CreateSharedSections(g, argv[1]) : !OpenSharedSections(g)) return 3;
  if (first && !LoadHolidays(g.views.path->holidayFile, *g.views.dat)) return 4;
  const DateRecord selected = DateOf(std::strtoul(argv[2], nullptr, 10));
  if (!SetSelectedDate(&selected)) return 5;
  ReloadDayOffs();

  WNDCLASSA wc = {};
  wc.lpfnWndProc = StandInProc;
  wc.hInstance = g.instance;
  wc.lpszClassName = kCalendarClass;
  if (!RegisterClassA(&wc)) return 6;
  g.mainWindow = CreateWindowA(kCalendarClass, "stand-in", WS_OVERLAPPED, 0, 0, 100, 100,
                               nullptr, nullptr, g.instance, nullptr);
  if (!g.mainWindow) return 7;

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  if (!first) LeaveInstanceCount(g);
  ReleaseSharedSections(g);
  if (g.mutex) CloseHandle(g.mutex);
  return 0;
}
