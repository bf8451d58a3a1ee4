// Support of the window tests: a fresh program folder with the built Mirt.exe, processes
// started in it, their windows found by class, and the shared count read from outside.
#ifndef MIRT_TESTS_CALENDAR_WINDOW_CALENDAR_PROCESS_H
#define MIRT_TESTS_CALENDAR_WINDOW_CALENDAR_PROCESS_H

#include <windows.h>

#include <string>

#include "family/sections_layout.h"
#include "tests/support/program_folder.h"

namespace mirt::test {

// A new folder under the temporary directory holding Mirt.exe, MIRTCORE.dll and, unless
// told otherwise, Holiday.Dat.
struct ProgramFolder : TestFolder {
  explicit ProgramFolder(const std::string& name, bool withHolidays = true);
};

struct Process {
  PROCESS_INFORMATION info{};
  bool Started() const { return info.hProcess != nullptr; }
  // Waits for the end; returns the exit code, or STILL_ACTIVE after the time-out.
  DWORD WaitExit(DWORD milliseconds = 20000) const;
  void Kill() const;
  void Close();
};

Process StartProgram(const std::string& exe, const std::string& arguments,
                     const std::string& workingDir);

// The visible (or with visibleOnly false, any) top-level window of that class in that
// process, waiting up to `ms`.
HWND WaitForWindow(DWORD processId, const char* windowClass, DWORD ms = 20000,
                   bool visibleOnly = true);
// A message box ("#32770") of the process, waiting up to `ms`.
HWND WaitForBox(DWORD processId, DWORD ms = 20000);
// Text of a box's message (its static control).
std::wstring BoxText(HWND box);

// A copy of a shared section, read from outside; false without sections.
bool ReadSharedSection(int index, void* out, std::size_t size);
// All zero without sections.
template <typename T>
T SharedSection(int index) {
  T copy{};
  ReadSharedSection(index, &copy, sizeof copy);
  return copy;
}

// The shared Day section (today and the published date), read from outside; all zero
// without sections.
DaySection SharedDay();

// The shared instanceCount, or -1 when the sections do not exist.
int InstanceCount();
bool SectionsExist();

// A calendar started in a folder, its main window found.
struct CalendarRun {
  Process process;
  HWND window = nullptr;
  // Posts WM_CLOSE and returns the exit code.
  DWORD Close();
};
CalendarRun StartCalendar(const ProgramFolder& folder, const std::string& arguments = "");

// Polls `done` every 50 ms up to `ms`; returns its last answer.
template <typename F>
bool WaitUntil(F done, DWORD ms = 10000) {
  for (DWORD waited = 0;; waited += 50) {
    if (done()) return true;
    if (waited >= ms) return false;
    Sleep(50);
  }
}

}  // namespace mirt::test

#endif
