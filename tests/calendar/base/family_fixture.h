// The calendar of a test process, started once on a folder the test writes (its name holds
// a space, so every program path on a command line must be quoted) with the family's
// stand-ins copied in, on the test clock; helpers that pump its messages while waiting and
// read what the stand-ins recorded.
#ifndef MIRT_TESTS_CALENDAR_BASE_FAMILY_FIXTURE_H
#define MIRT_TESTS_CALENDAR_BASE_FAMILY_FIXTURE_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace familytest {

struct FolderFiles {
  std::string mirtIni;  // contents of Mirt.ini
  std::string quibIni;  // contents of Quib.ini
  // (file name relative to the folder, contents) written before the calendar starts
  std::vector<std::pair<std::string, std::string>> files;
};

// Creates "<temp>\mirt <tag> <pid>" with Holiday.Dat, MIRTCORE.dll, the stand-ins as
// Pelk.EXE, Dovn.EXE, MirtCust.EXE and Mirt.exe, and the files; sets the clock to
// `today`; starts the calendar in this process. Call once per process.
HWND StartCalendar(const char* tag, const char* today, const FolderFiles& files);
const std::string& Folder();
std::string InFolder(const std::string& name);
// The test executable's own folder (Mirt.exe and the stand-in are built there).
std::string BinFolder();

// Dispatches this thread's messages for `ms` milliseconds.
void Pump(int ms);
// Pumps until the condition holds or `ms` passed; returns the condition's last value.
bool WaitFor(const std::function<bool()>& condition, int ms = 5000);

// The lines the stand-ins appended to standin.log, "role|command line" each.
std::vector<std::string> StandinLog();
void ClearStandinLog();
// Top-level windows of a class, from the top of the Z order down.
std::vector<HWND> WindowsOfClass(const wchar_t* className);
std::wstring WindowText(HWND window);
// Closes every stand-in editor and customiser window and waits until they are gone.
void CloseStandins();

// Shift-JIS text as the wide text a window shows.
std::wstring Wide(const std::string& sjis);

}  // namespace familytest

#endif
