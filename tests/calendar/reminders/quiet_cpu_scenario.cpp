// Scenario: the CPU time a calendar takes over five quiet minutes (nothing due) as the
// reminding calendar, against one with reminders off (rmd=0). Each runs alone in its own
// folder on the system's clock, with 10,000 timed entries five days ahead that the plan
// reads and finds nothing due in. Prints one line per calendar and their ratio.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/base/civil.h"
#include "engine/base/local_clock.h"
#include "tests/calendar/window/calendar_process.h"

using namespace mirt;
using namespace mirt::test;

namespace {

double CpuMs(HANDLE process) {
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process, &created, &exited, &kernel, &user)) return -1;
  auto ms = [](const FILETIME& t) {
    return (static_cast<double>(t.dwHighDateTime) * 4294967296.0 + t.dwLowDateTime) / 10000.0;
  };
  return ms(kernel) + ms(user);
}

double QuietCpu(const char* name, const char* rmd, DWORD seconds) {
  ProgramFolder folder(name);
  folder.Write("Mirt.ini", std::string("[env]\r\nsav=0\r\nmidi=0\r\nrmd=") + rmd + "\r\n");
  const LocalDate today = LocalDateNow();
  const CivilDate ahead = CivilFromDays(DaysFromCivil(today.year, today.month, today.day) + 5);
  std::string bytes;
  char line[64];
  std::snprintf(line, sizeof line, ":%02d\r\n", ahead.day);
  bytes += line;
  for (int i = 0; i < 10000; ++i) {
    std::snprintf(line, sizeof line, "%02d:%02d entry %d\r\n", i / 60 % 24, i % 60, i);
    bytes += line;
  }
  char file[32];
  std::snprintf(file, sizeof file, "sch%04d%c.cal", ahead.year,
                ahead.month < 10 ? '0' + ahead.month : 'a' + ahead.month - 10);
  folder.Write(file, bytes);
  CalendarRun run = StartCalendar(folder);
  if (run.window == nullptr) return -1;
  Sleep(5000);  // its start behind it
  const double before = CpuMs(run.process.info.hProcess);
  Sleep(seconds * 1000);
  const double after = CpuMs(run.process.info.hProcess);
  run.Close();
  run.process.Close();
  std::printf("rmd=%s: %.1f ms CPU over %lu s\n", rmd, after - before,
              static_cast<unsigned long>(seconds));
  return after - before;
}

}  // namespace

int main(int argc, char** argv) {
  const DWORD seconds = argc > 1 ? static_cast<DWORD>(std::atoi(argv[1])) : 300;
  const double off = QuietCpu("quiet-off", "0", seconds);
  const double on = QuietCpu("quiet-on", "10", seconds);
  if (off > 0) std::printf("ratio %.2f\n", on / off);
  return 0;
}
