// Several Mirt.exe processes driven at once: day-off toggles that all survive, a day-off
// file that cannot be written or a lock that stays taken told to the user with the screen
// left as the file says, one list window whichever calendars ask for it at once, the
// neighbouring months' calendars from the system menu, later calendars cascaded.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "family/sections_layout.h"
#include "family/win32/family_messages.h"
#include "family/win32/family_mutex.h"
#include "family/win32/wide_text.h"
#include "resources/resource_ids.h"
#include "tests/support/client_pixels.h"
#include "tests/support/system_message.h"
#include "tests/calendar/window/calendar_process.h"
#include "tests/calendar/window/painted_month.h"

namespace mirt::test {
namespace {

constexpr WPARAM kDayOffCommand = 904;

// The file's 12 rows of 31 characters with CR LF, from the '1' days given as month*100+day.
std::string DayOffFile(const std::vector<int>& daysOff) {
  std::string rows[12];
  for (auto& row : rows) row = std::string(31, '0');
  for (int md : daysOff) rows[md / 100 - 1][md % 100 - 1] = '1';
  std::string file;
  for (const auto& row : rows) file += row + "\r\n";
  return file;
}

class ManyCalendars : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "another calendar is running"; }
  void TearDown() override {
    for (CalendarRun& c : runs) {
      if (c.process.Started()) {
        c.process.Kill();
        c.process.Close();
      }
    }
  }
  CalendarRun& Start(const ProgramFolder& folder, const std::string& arguments) {
    runs.push_back(StartCalendar(folder, arguments));
    return runs.back();
  }
  std::vector<CalendarRun> runs;
};

TEST_F(ManyCalendars, FourCalendarsTogglingAtOnceKeepEveryToggle) {
  ProgramFolder folder("toggles");
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n");
  // Days off the calendars never touch: they must stay as they are.
  const std::vector<int> untouched = {101, 620, 1231};
  folder.Write("DOff2026.cal", DayOffFile(untouched));
  constexpr int kCalendars = 4;
  runs.reserve(kCalendars);
  for (int i = 0; i < kCalendars; ++i) {
    CalendarRun& run = Start(folder, "2026/03/0" + std::to_string(i + 2));
    ASSERT_NE(run.window, nullptr) << i;
  }
  // Calendar i toggles March 2 + i, 30 + i times: days 3 and 5 end up off.
  HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  std::vector<std::thread> drivers;
  for (int i = 0; i < kCalendars; ++i) {
    drivers.emplace_back([&, i] {
      WaitForSingleObject(go, INFINITE);
      for (int k = 0; k < 30 + i; ++k)
        PostMessageA(runs[i].window, WM_COMMAND, kDayOffCommand, 0);
      PostMessageA(runs[i].window, WM_CLOSE, 0, 0);
    });
  }
  SetEvent(go);
  for (auto& d : drivers) d.join();
  CloseHandle(go);
  // Each calendar handles its toggles before the close posted after them.
  for (int i = 0; i < kCalendars; ++i) {
    EXPECT_EQ(runs[i].process.WaitExit(60000), 0u) << i;
    runs[i].process.Close();
  }
  std::vector<int> expected = untouched;
  expected.push_back(303);
  expected.push_back(305);
  EXPECT_EQ(folder.Read("DOff2026.cal"), DayOffFile(expected));
}

// Holds the file open as an editor would, sharing it for reading only: neither a write
// into it nor a file moved over it is allowed while the handle is open.
struct HeldOpen {
  explicit HeldOpen(const std::string& path)
      : handle(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr)) {}
  ~HeldOpen() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  HANDLE handle;
};

// What the system answers a replacement of `target` by a new file: 0 when it is allowed.
DWORD ReplacementRefusal(const ProgramFolder& folder, const std::string& target) {
  folder.Write("probe.new", "x");
  DWORD error = 0;
  if (!MoveFileExA(folder.File("probe.new").c_str(), folder.File(target).c_str(),
                   MOVEFILE_REPLACE_EXISTING))
    error = GetLastError();
  DeleteFileA(folder.File("probe.new").c_str());
  return error;
}

TEST_F(ManyCalendars, UnwritableDayOffFileIsToldAndTheScreenFollowsTheFile) {
  ProgramFolder folder("unwritable");
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n");
  const std::string before = DayOffFile({304});  // Wednesday 4 March is a day off
  folder.Write("DOff2026.cal", before);
  runs.reserve(1);
  CalendarRun& run = Start(folder, "2026/03/04");
  ASSERT_NE(run.window, nullptr);
  SetForegroundWindow(run.window);
  // The month once the window has settled (its size corrected, its first paints done).
  ClientPixels shown = SettledPaint(run.window);

  DWORD refusal = 0;
  {
    HeldOpen held(folder.File("DOff2026.cal"));
    ASSERT_NE(held.handle, INVALID_HANDLE_VALUE);
    // First make sure the system does refuse here, or the test would show nothing.
    refusal = ReplacementRefusal(folder, "DOff2026.cal");
    ASSERT_NE(refusal, 0u) << "the system lets a file replace one held open";
    PostMessageA(run.window, WM_COMMAND, kDayOffCommand, 0);
    HWND box = WaitForBox(run.process.info.dwProcessId);
    ASSERT_NE(box, nullptr) << "no message box";
    EXPECT_EQ(GetWindow(box, GW_OWNER), run.window);
    const std::wstring text = BoxText(box);
    EXPECT_NE(text.find(L"次のファイルに書き込めませんでした"), std::wstring::npos)
        << SjisFromWide(text);
    EXPECT_NE(text.find(WideFromSjis(folder.File("DOff2026.cal"))), std::wstring::npos)
        << SjisFromWide(text);
    EXPECT_NE(text.find(SystemMessage(refusal)), std::wstring::npos) << SjisFromWide(text);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  }
  EXPECT_EQ(folder.Read("DOff2026.cal"), before);
  EXPECT_FALSE(WaitUntil([&] { return GetFileAttributesA(folder.File("DOff2026.cal.new").c_str()) !=
                                      INVALID_FILE_ATTRIBUTES; }, 0));
  // The day still shows as off, exactly as before the refused toggle.
  EXPECT_TRUE(WaitUntil([&] { return SamePixels(PaintedNow(run.window), shown); }, 3000));

  // Writable again: the toggle goes through and the screen changes with it.
  PostMessageA(run.window, WM_COMMAND, kDayOffCommand, 0);
  EXPECT_TRUE(WaitUntil([&] { return folder.Read("DOff2026.cal") == DayOffFile({}); }));
  EXPECT_TRUE(WaitUntil([&] { return !SamePixels(PaintedNow(run.window), shown); }));
  EXPECT_EQ(run.Close(), 0u);
}

TEST_F(ManyCalendars, LockHeldTooLongRefusesTheToggleWithAMessage) {
  ProgramFolder folder("busy");
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n");
  const std::string before = DayOffFile({101});
  folder.Write("DOff2026.cal", before);
  runs.reserve(1);
  CalendarRun& run = Start(folder, "2026/03/04");
  ASSERT_NE(run.window, nullptr);
  HANDLE lock = CreateMutexA(nullptr, TRUE, kFamilyFileMutex);
  ASSERT_NE(lock, nullptr);
  PostMessageA(run.window, WM_COMMAND, kDayOffCommand, 0);
  HWND box = WaitForBox(run.process.info.dwProcessId);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(BoxText(box).find(L"ほかのカレンダーが休日のファイルを書き換えています"),
            std::wstring::npos)
      << SjisFromWide(BoxText(box));
  EXPECT_EQ(folder.Read("DOff2026.cal"), before);
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  ReleaseMutex(lock);
  CloseHandle(lock);
  EXPECT_EQ(run.Close(), 0u);
}

struct ClassSearch {
  const char* name;
  bool visibleOnly;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOfClass(HWND window, LPARAM search) {
  auto& s = *reinterpret_cast<ClassSearch*>(search);
  char name[16] = {};
  GetClassNameA(window, name, sizeof name);
  if (std::string(name) == s.name && (!s.visibleOnly || IsWindowVisible(window)))
    s.found.push_back(window);
  return TRUE;
}

// The top-level windows of a class on the desktop, whichever process they belong to.
std::vector<HWND> WindowsOfClass(const char* name, bool visibleOnly) {
  ClassSearch search{name, visibleOnly, {}};
  EnumWindows(CollectOfClass, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

int ListWindows() { return static_cast<int>(WindowsOfClass(kListClass, false).size()); }

std::wstring Title(HWND window) {
  wchar_t text[160] = {};
  GetWindowTextW(window, text, 160);
  return text;
}

TEST_F(ManyCalendars, EnterInTwoCalendarsAtOnceOpensOneListWindow) {
  ProgramFolder folder("onelist");
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n");
  runs.reserve(2);
  CalendarRun& a = Start(folder, "2026/03/10");
  CalendarRun& b = Start(folder, "2026/03/20");
  ASSERT_NE(a.window, nullptr);
  ASSERT_NE(b.window, nullptr);
  for (int round = 0; round < 8; ++round) {
    // Round by round a different calendar steps a day first, so the last published date
    // moves between the two.
    HWND stepper = round % 2 ? a.window : b.window;
    PostMessageA(stepper, WM_KEYDOWN, VK_RIGHT, 0);
    HANDLE go = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::vector<std::thread> drivers;
    for (HWND w : {a.window, b.window}) {
      drivers.emplace_back([=] {
        WaitForSingleObject(go, INFINITE);
        PostMessageA(w, WM_KEYDOWN, VK_RETURN, 0);
      });
    }
    SetEvent(go);
    for (auto& d : drivers) d.join();
    CloseHandle(go);
    // Watch the desktop while both requests are handled.
    int most = 0;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 1500) {
      most = std::max(most, ListWindows());
      Sleep(5);
    }
    EXPECT_EQ(most, 1) << "round " << round;
    HWND list = FindWindowA(kListClass, nullptr);
    ASSERT_NE(list, nullptr) << "round " << round;
    const DateRecord published = SharedDay().selected;
    const std::wstring day = std::to_wstring(published.month) + L"月" +
                             std::to_wstring(published.day) + L"日";
    EXPECT_TRUE(WaitUntil([&] { return Title(list).find(day) != std::wstring::npos; }, 3000))
        << "round " << round << ": " << SjisFromWide(Title(list)) << " for "
        << SjisFromWide(day);
    PostMessageA(list, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([] { return ListWindows() == 0; }));
  }
  EXPECT_EQ(a.Close(), 0u);
  EXPECT_EQ(b.Close(), 0u);
}

// The image file of the process that owns a window: its first module.
std::wstring ProgramOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid);
  if (snapshot == INVALID_HANDLE_VALUE) return L"";
  MODULEENTRY32W module{};
  module.dwSize = sizeof module;
  std::wstring path = Module32FirstW(snapshot, &module) ? module.szExePath : L"";
  CloseHandle(snapshot);
  return path;
}

// A visible calendar window other than `known`, waiting for it.
HWND WaitForOtherCalendar(HWND known) {
  HWND found = nullptr;
  WaitUntil([&] {
    for (HWND w : WindowsOfClass(kCalendarClass, true))
      if (w != known) found = w;
    return found != nullptr;
  });
  return found;
}

TEST_F(ManyCalendars, SystemSubmenuStartsTheNeighbouringMonthsCalendarByEitherMessage) {
  ProgramFolder folder("submenu");
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n");
  runs.reserve(1);
  CalendarRun& run = Start(folder, "2026/03/10");
  ASSERT_NE(run.window, nullptr);
  // Items of a submenu of the system menu may arrive as either message.
  const struct {
    UINT message;
    WPARAM command;
    const wchar_t* title;
  } cases[] = {{WM_COMMAND, 101, L"令和8年2月10日"},
               {WM_SYSCOMMAND, 101, L"令和8年2月10日"},
               {WM_COMMAND, 102, L"令和8年4月10日"},
               {WM_SYSCOMMAND, 102, L"令和8年4月10日"}};
  for (const auto& c : cases) {
    PostMessageA(run.window, c.message, c.command, 0);
    HWND other = WaitForOtherCalendar(run.window);
    ASSERT_NE(other, nullptr) << c.message << " " << c.command;
    EXPECT_NE(Title(other).find(c.title), std::wstring::npos)
        << c.message << " " << c.command << ": " << SjisFromWide(Title(other));
    EXPECT_EQ(lstrcmpiW(ProgramOf(other).c_str(), WideFromSjis(folder.File("Mirt.exe")).c_str()), 0)
        << SjisFromWide(ProgramOf(other));
    DWORD pid = 0;
    GetWindowThreadProcessId(other, &pid);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    PostMessageA(other, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(process, 20000), WAIT_OBJECT_0);
    CloseHandle(process);
  }
  // The data-edit submenu's day-off item by either message too.
  PostMessageA(run.window, WM_SYSCOMMAND, kDayOffCommand, 0);
  EXPECT_TRUE(WaitUntil([&] { return folder.Read("DOff2026.cal") == DayOffFile({310}); }));
  PostMessageA(run.window, WM_COMMAND, kDayOffCommand, 0);
  EXPECT_TRUE(WaitUntil([&] { return folder.Read("DOff2026.cal") == DayOffFile({}); }));
  EXPECT_EQ(run.Close(), 0u);
}

TEST_F(ManyCalendars, LaterCalendarsOnTheSamePlaceAreCascaded) {
  ProgramFolder folder("cascade");
  // No stored place: every calendar opens at the engine's default place.
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n");
  auto stored = [&] {
    char left[16] = "", top[16] = "";
    GetPrivateProfileStringA("pos", "left", "", left, sizeof left, folder.File("Mirt.ini").c_str());
    GetPrivateProfileStringA("pos", "top", "", top, sizeof top, folder.File("Mirt.ini").c_str());
    return std::string(left) + "," + top;
  };
  runs.reserve(3);
  CalendarRun& first = Start(folder, "2026/03/10");
  ASSERT_NE(first.window, nullptr);
  RECT home{};
  GetWindowRect(first.window, &home);
  const std::string before = stored();
  const int step = GetSystemMetrics(SM_CYCAPTION);
  for (int n = 1; n <= 2; ++n) {
    CalendarRun& later = Start(folder, "2026/03/10");
    ASSERT_NE(later.window, nullptr) << n;
    RECT r{};
    GetWindowRect(later.window, &r);
    EXPECT_EQ(r.left, home.left + n * step) << n;
    EXPECT_EQ(r.top, home.top + n * step) << n;
  }
  EXPECT_EQ(stored(), before) << "the stored position stays";
  EXPECT_EQ(runs[2].Close(), 0u);
  EXPECT_EQ(runs[1].Close(), 0u);
  EXPECT_EQ(stored(), before);
  EXPECT_EQ(first.Close(), 0u);
  EXPECT_EQ(stored(), std::to_string(home.left) + "," + std::to_string(home.top))
      << "the last calendar saves its own place";
}

}  // namespace
}  // namespace mirt::test
