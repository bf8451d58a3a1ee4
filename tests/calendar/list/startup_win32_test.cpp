// Mirt.exe itself at start-up: the reminder scan opens the list window when the range holds
// an entry and not otherwise; a later calendar refreshes the open list window instead of
// opening another.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/sjis_text.h"
#include "family/win32/process_start.h"
#include "schedule/file_names.h"
#include "tests/support/program_folder.h"
#include "family/win32/family_messages.h"

namespace {

std::string BinFolder() {
  char module[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, module, sizeof module);
  const std::string path = module;
  return path.substr(0, path.rfind('\\'));
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// A folder holding the program, its engine and data, with an entry on `entryDay` of
// March 2026 (0: none).
std::string Folder(const char* tag, int entryDay,
                   const std::string& mirtIni = "[env]\r\ncdt=0\r\nmidi=0\r\n") {
  char temp[MAX_PATH] = "";
  GetTempPathA(sizeof temp, temp);
  const std::string dir = std::string(temp) + "mirt " + tag + " " + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dir.c_str(), nullptr);
  for (const char* name : {"Mirt.exe", "MIRTCORE.dll", "Holiday.Dat"})
    CopyFileA((BinFolder() + "\\" + name).c_str(), (dir + "\\" + name).c_str(), FALSE);
  Write(dir + "\\Mirt.ini", mirtIni);
  Write(dir + "\\Quib.ini", "[ovl]\r\nrange=0\r\npred=0\r\naftd=0\r\n");
  if (entryDay != 0) {
    mirt::PathSection path{};
    mirt::CopyCut(path.scheduleDir, mirt::kPathSlot, dir);
    Write(mirt::FamilyFileName(path, mirt::FAMILY_ONE_OFF, 2026, 3),
          ":" + std::to_string(entryDay) + "\r\nmeeting\r\n");
  }
  return dir;
}

// The calendar of the folder, on the test clock at 2026-03-10.
HANDLE Start(const std::string& dir) {
  mirt::test::TestFolder(dir).UseTestClock("2026-03-10");
  return mirt::StartFamilyProcess("\"" + dir + "\\Mirt.exe\"");
}

std::vector<HWND> Windows(const wchar_t* cls) {
  std::vector<HWND> found;
  for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w; w = FindWindowExW(nullptr, w, cls, nullptr))
    found.push_back(w);
  return found;
}

bool WaitFor(bool (*condition)(), int ms = 15000) {
  for (int waited = 0; !condition(); waited += 20) {
    if (waited >= ms) return false;
    Sleep(20);
  }
  return true;
}

DWORD ProcessOf(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  return id;
}

std::wstring Title(HWND window) {
  wchar_t text[128] = {};
  GetWindowTextW(window, text, 128);
  return text;
}

void CloseAll(std::initializer_list<HANDLE> processes) {
  for (HWND w : Windows(mirt::kCalendarClassW)) PostMessageW(w, WM_CLOSE, 0, 0);
  for (HANDLE p : processes) {
    EXPECT_EQ(WaitForSingleObject(p, 20000), WAIT_OBJECT_0);
    CloseHandle(p);
  }
}

TEST(ListAtStartup, NoEntryInTheRangeOpensNothing) {
  HANDLE calendar = Start(Folder("startup empty", 11));  // tomorrow is outside the range
  ASSERT_NE(calendar, nullptr);
  ASSERT_TRUE(WaitFor([] { return Windows(mirt::kCalendarClassW).size() == 1; }));
  Sleep(1500);
  EXPECT_TRUE(Windows(mirt::kListClassW).empty());
  CloseAll({calendar});
}

TEST(ListAtStartup, AnEntryOpensTheListAndALaterCalendarRefreshesIt) {
  const std::string dir = Folder("startup entry", 10);
  HANDLE first = Start(dir);
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(WaitFor([] {
    const auto lists = Windows(mirt::kListClassW);
    return lists.size() == 1 && Title(lists[0]) != L"Quib";  // built: the date as its title
  }));
  const HWND list = Windows(mirt::kListClassW)[0];
  EXPECT_EQ(ProcessOf(list), GetProcessId(first));

  HANDLE second = Start(dir);
  ASSERT_NE(second, nullptr);
  ASSERT_TRUE(WaitFor([] { return Windows(mirt::kCalendarClassW).size() == 2; }));
  Sleep(1000);
  EXPECT_EQ(Windows(mirt::kListClassW), std::vector<HWND>{list});
  CloseAll({second, first});
  EXPECT_TRUE(Windows(mirt::kListClassW).empty());
}

TEST(ListAtStartup, ATopmostCalendarStaysTopmostWhenTheListComesUp) {
  // top=1 and con=1: the list opened by the reminder scan and activated again puts the
  // calendar behind itself in the Z order, which must not take its topmost state away.
  HANDLE calendar = Start(Folder("startup topmost", 10,
                                 "[env]\r\ncdt=0\r\nmidi=0\r\ncon=1\r\n[style]\r\ntop=1\r\n"));
  ASSERT_NE(calendar, nullptr);
  ASSERT_TRUE(WaitFor([] {
    const auto lists = Windows(L"Quib");
    return lists.size() == 1 && Title(lists[0]) != L"Quib";
  }));
  const HWND list = Windows(L"Quib")[0];
  const HWND mirt = Windows(L"Mirt")[0];
  auto topmost = [&] { return (GetWindowLongW(mirt, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; };
  Sleep(1000);  // the list's activation has run
  EXPECT_TRUE(topmost());
  for (HWND front : {mirt, list, mirt, list}) {
    SetForegroundWindow(front);
    Sleep(300);
    EXPECT_TRUE(topmost());
  }
  CloseAll({calendar});
}

}  // namespace
