// The in-process calendar of the family and list tests, and the helpers that drive it.
#include "tests/calendar/base/family_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "calendar/base/app_globals.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "family/win32/wide_text.h"
#include "tests/support/program_folder.h"
#include "family/win32/family_messages.h"

namespace familytest {

namespace {

// StartCalendar sets this once, and Folder, InFolder and the log helpers read it. Until then
// InFolder("standin.log") gives "\standin.log", a path in the root of the current drive, so
// StartCalendar has to come first.
std::string g_folder;

}  // namespace

std::string BinFolder() {
  char module[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, module, sizeof module);
  std::string path = module;
  return path.substr(0, path.rfind('\\'));
}

const std::string& Folder() { return g_folder; }
std::string InFolder(const std::string& name) { return g_folder + "\\" + name; }

HWND StartCalendar(const char* tag, const char* today, const FolderFiles& files) {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  const mirt::test::TestFolder folder(std::string(temp) + "mirt " + tag + " " +
                                      std::to_string(GetCurrentProcessId()));
  // InFolder resolves against the new folder only from here on, so the copies, the log and the
  // program path below must follow this assignment.
  g_folder = folder.dir;
  const std::string bin = BinFolder();
  folder.CopyHolidays();
  CopyFileA((bin + "\\MIRTCORE.dll").c_str(), InFolder("MIRTCORE.dll").c_str(), FALSE);
  for (const char* name : {"Pelk.EXE", "Dovn.EXE", "MirtCust.EXE", "Mirt.exe"})
    CopyFileA((bin + "\\sibling_standin.exe").c_str(), InFolder(name).c_str(), FALSE);
  folder.Write("Mirt.ini", files.mirtIni);
  folder.Write("Quib.ini", files.quibIni);
  for (const auto& [name, text] : files.files) folder.Write(name, text);
  folder.UseTestClock(today);
  ClearStandinLog();
  // The calendar runs inside the test executable, whose own path lies elsewhere, so it is handed
  // the path of Mirt.exe in the test folder.
  const std::string program = InFolder("Mirt.exe");
  HWND window = mirt::StartCalendarInstance(mirt::Globals(), mirt::CalendarWndProc,
                                            SW_SHOWNORMAL, program.c_str());
  SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Pump(50);
  return window;
}

// The time left is taken as a signed difference, which survives the wrap of the tick count: from
// 0xFFFFFFF0, Pump(50) ends at 0x22, and the difference is still 50. The queue is emptied at least
// once, even for 0 ms.
void Pump(int ms) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  do {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Wakes early when a message arrives; the 10 ms limit lets the deadline be checked on a quiet
    // queue.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  } while (static_cast<int>(end - GetTickCount()) > 0);
}

bool WaitFor(const std::function<bool()>& condition, int ms) {
  const DWORD end = GetTickCount() + static_cast<DWORD>(ms);
  while (!condition()) {
    // Asked once more at the deadline, as the condition may have come true since the loop tested
    // it.
    if (static_cast<int>(end - GetTickCount()) <= 0) return condition();
    Pump(10);
  }
  return true;
}

std::vector<std::string> StandinLog() {
  // Opened as binary, so the "\r" of each line end stays and is removed below. A log that does not
  // exist yet reads as no lines.
  std::ifstream in(InFolder("standin.log"), std::ios::binary);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

void ClearStandinLog() { DeleteFileA(InFolder("standin.log").c_str()); }

std::vector<HWND> WindowsOfClass(const wchar_t* className) {
  std::vector<HWND> found;
  for (HWND w = FindWindowExW(nullptr, nullptr, className, nullptr); w != nullptr;
       w = FindWindowExW(nullptr, w, className, nullptr))
    found.push_back(w);
  return found;
}

std::wstring WindowText(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}

void CloseStandins() {
  // Posted, not sent, because the windows belong to other processes and a slow one must not block
  // the test. The wait below gives up after the default five seconds.
  for (const wchar_t* cls : {mirt::kScheduleEditorClassW, mirt::kBirthdayEditorClassW, L"MirtCustStandin"})
    for (HWND w : WindowsOfClass(cls)) PostMessageW(w, WM_CLOSE, 0, 0);
  WaitFor([] {
    return WindowsOfClass(mirt::kScheduleEditorClassW).empty() && WindowsOfClass(mirt::kBirthdayEditorClassW).empty() &&
           WindowsOfClass(L"MirtCustStandin").empty();
  });
}

std::wstring Wide(const std::string& sjis) { return mirt::WideFromSjis(sjis); }

}  // namespace familytest
