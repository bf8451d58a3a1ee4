// Support of the window tests: program folders, processes, windows and the shared count.
#include "tests/calendar/window/calendar_process.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "family/sections_layout.h"
#include "family/win32/family_messages.h"

namespace mirt::test {

// Launches the calendar in its own folder and observes it from outside. A started process supplies
// the id by which its windows are polled for, while shared state is read through read-only views
// of named sections. Failures come back as values, such as a null window or STILL_ACTIVE, so
// callers must check them. Process handles have no owner that frees them: Close has to be called,
// after any wait or kill.
ProgramFolder::ProgramFolder(const std::string& name, bool withHolidays)
    : TestFolder(TemporaryFolder(name) + "-" + std::to_string(GetTickCount())) {
  const std::string bin = BinDir();
  CopyFileA((bin + "\\Mirt.exe").c_str(), File("Mirt.exe").c_str(), FALSE);
  CopyFileA((bin + "\\MIRTCORE.dll").c_str(), File("MIRTCORE.dll").c_str(), FALSE);
  if (withHolidays) CopyFileA((bin + "\\Holiday.Dat").c_str(), File("Holiday.Dat").c_str(), FALSE);
}

DWORD Process::WaitExit(DWORD milliseconds) const {
  // Stays STILL_ACTIVE on a time-out, so WaitExit(0) asks whether the process still runs.
  DWORD code = STILL_ACTIVE;
  if (WaitForSingleObject(info.hProcess, milliseconds) == WAIT_OBJECT_0) {
    GetExitCodeProcess(info.hProcess, &code);
  }
  return code;
}

void Process::Kill() const {
  TerminateProcess(info.hProcess, 9);
  // Termination is asynchronous; without this wait the process could still exist when the caller
  // goes on.
  WaitForSingleObject(info.hProcess, 10000);
}

void Process::Close() {
  if (info.hProcess) CloseHandle(info.hProcess);
  if (info.hThread) CloseHandle(info.hThread);
  // Nulled handles make a second Close harmless and Started() false.
  info = {};
}

Process StartProgram(const std::string& exe, const std::string& arguments,
                     const std::string& workingDir) {
  Process p;
  // The quotes keep a path with spaces together as the first argument.
  std::string line = "\"" + exe + "\"";
  if (!arguments.empty()) line += " " + arguments;
  STARTUPINFOA si{};
  si.cb = sizeof si;
  if (!CreateProcessA(exe.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      workingDir.c_str(), &si, &p.info)) {
    p.info = {};
  }
  return p;
}

namespace {

struct WindowSearch {
  DWORD processId;
  const char* windowClass;
  bool visibleOnly;
  HWND found;
};

BOOL CALLBACK FindProcessWindow(HWND window, LPARAM param) {
  auto* s = reinterpret_cast<WindowSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  char name[64] = {};
  GetClassNameA(window, name, sizeof name);
  if (pid == s->processId && std::string(name) == s->windowClass &&
      (!s->visibleOnly || IsWindowVisible(window))) {
    s->found = window;
    // Stops the enumeration, so the first match wins.
    return FALSE;
  }
  return TRUE;
}

HWND FindWindowOf(DWORD processId, const char* windowClass, bool visibleOnly) {
  WindowSearch search{processId, windowClass, visibleOnly, nullptr};
  EnumWindows(FindProcessWindow, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

}  // namespace

// With ms = 100 the search runs at 0, 50 and 100 ms; `found` keeps the last result, null on a
// time-out.
HWND WaitForWindow(DWORD processId, const char* windowClass, DWORD ms, bool visibleOnly) {
  HWND found = nullptr;
  WaitUntil(
      [&] { return (found = FindWindowOf(processId, windowClass, visibleOnly)) != nullptr; }, ms);
  return found;
}

HWND WaitForBox(DWORD processId, DWORD ms) { return WaitForWindow(processId, "#32770", ms); }

std::wstring BoxText(HWND box) {
  wchar_t text[1024] = {};
  // 0xFFFF is the 16-bit form of -1, the id of a message box's text control.
  GetDlgItemTextW(box, 0xFFFF, text, 1024);
  return text;
}

bool ReadSharedSection(int index, void* out, std::size_t size) {
  HANDLE h = OpenFileMappingA(FILE_MAP_READ, FALSE, kSectionNames[index]);
  if (h == nullptr) return false;
  // Length 0 maps the whole section; `size` must not exceed it.
  const void* view = MapViewOfFile(h, FILE_MAP_READ, 0, 0, 0);
  if (view) {
    std::memcpy(out, view, size);
    UnmapViewOfFile(view);
  }
  CloseHandle(h);
  return view != nullptr;
}

DaySection SharedDay() { return SharedSection<DaySection>(SECTION_DAY); }

// The count is zero-based: one running calendar gives 0, two give 1.
int InstanceCount() {
  HANDLE h = OpenFileMappingA(FILE_MAP_READ, FALSE, kSectionNames[SECTION_MIRT]);
  if (h == nullptr) return -1;
  int count = -1;
  if (auto* mirt = static_cast<const MirtSection*>(MapViewOfFile(h, FILE_MAP_READ, 0, 0, 0))) {
    count = mirt->instanceCount;
    UnmapViewOfFile(mirt);
  }
  CloseHandle(h);
  return count;
}

bool SectionsExist() {
  HANDLE h = OpenFileMappingA(FILE_MAP_READ, FALSE, kSectionNames[SECTION_DAY]);
  // An open handle would itself keep the section alive.
  if (h) CloseHandle(h);
  return h != nullptr;
}

DWORD CalendarRun::Close() {
  PostMessageA(window, WM_CLOSE, 0, 0);
  // The wait must precede process.Close(), which discards the handle.
  DWORD code = process.WaitExit();
  process.Close();
  return code;
}

CalendarRun StartCalendar(const ProgramFolder& folder, const std::string& arguments) {
  CalendarRun c;
  c.process = StartProgram(folder.File("Mirt.exe"), arguments, folder.dir);
  if (c.process.Started()) c.window = WaitForWindow(c.process.info.dwProcessId, mirt::kCalendarClass);
  return c;
}

}  // namespace mirt::test
