// Two calendar processes on one holiday table: a reload in one is seen by the other, and
// the day-off command reaches every calendar window and the list window by its broadcast.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "family/win32/family_messages.h"
#include "tests/holidays/holiday_test_support.h"
#include "tests/holidays/standin_protocol.h"

namespace {

using namespace mirt_test;

std::string StandInPath() {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, sizeof self);
  std::string path(self);
  return path.substr(0, path.rfind('\\') + 1) + "holidays_calendar_standin.exe";
}

// Handles the posted messages of this thread (the windows below) for a while.
void Pump(DWORD milliseconds) {
  const DWORD start = GetTickCount();
  do {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    Sleep(10);
  } while (GetTickCount() - start < milliseconds);
}

// Waits, handling this thread's messages, until the condition holds (at most 30 s).
template <typename Condition>
bool WaitFor(Condition condition) {
  for (int i = 0; i < 3000; ++i) {
    if (condition()) return true;
    Pump(10);
  }
  return condition();
}

struct FindData {
  DWORD pid;
  HWND window;
};

BOOL CALLBACK FindCalendarOf(HWND window, LPARAM param) {
  auto* find = reinterpret_cast<FindData*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  char name[80];
  if (pid == find->pid && GetClassNameA(window, name, sizeof name) &&
      std::string(name) == mirt::kCalendarClass) {
    find->window = window;
    return FALSE;
  }
  return TRUE;
}

class StandIn {
 public:
  StandIn(const std::string& programFile, const char* date) {
    std::string command = "\"" + StandInPath() + "\" \"" + programFile + "\" " + date;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &si, &pi_))
      return;
    FindData find = {pi_.dwProcessId, nullptr};
    WaitFor([&] {
      EnumWindows(FindCalendarOf, reinterpret_cast<LPARAM>(&find));
      return find.window != nullptr || WaitForSingleObject(pi_.hProcess, 0) == WAIT_OBJECT_0;
    });
    window_ = find.window;
  }
  ~StandIn() { Close(); }

  HWND window() const { return window_; }
  LRESULT Ask(UINT message, WPARAM wParam = 0) const {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window_, message, wParam, 0, SMTO_NORMAL, 30000, &result))
      return -1;
    return static_cast<LRESULT>(result);
  }
  // Closes the window and returns the process's exit code.
  DWORD Close() {
    if (!pi_.hProcess) return 99;
    if (window_) PostMessageA(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi_.hProcess, 30000) != WAIT_OBJECT_0)
      TerminateProcess(pi_.hProcess, 98);
    DWORD code = 99;
    GetExitCodeProcess(pi_.hProcess, &code);
    CloseHandle(pi_.hProcess);
    CloseHandle(pi_.hThread);
    pi_ = {};
    window_ = nullptr;
    return code;
  }

 private:
  PROCESS_INFORMATION pi_ = {};
  HWND window_ = nullptr;
};

// Windows of this process that count the family's messages they receive.
struct Counts {
  int listRefresh = 0;
  int calendarReload = 0;
};

LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* counts = reinterpret_cast<Counts*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (counts && message == mirt::WM_LIST_REFRESH) ++counts->listRefresh;
  if (counts && message == mirt::WM_CALENDAR_RELOAD) ++counts->calendarReload;
  return DefWindowProcA(window, message, wParam, lParam);
}

HWND CountingWindow(const char* className, Counts* counts) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = CountingProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = className;
  RegisterClassA(&wc);
  HWND window = CreateWindowA(className, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                              wc.hInstance, nullptr);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(counts));
  return window;
}

TEST(SharedHolidayTable, ReloadAndDayOffReachEveryCalendar) {
  TempDir dir;
  const std::string programFile = dir.File("Mirt.exe");
  dir.Write("Holiday.Dat", DatLine(1, 1, 1949, 2050, "NewYear"));

  StandIn first(programFile, "20260505");
  ASSERT_NE(first.window(), nullptr);
  StandIn second(programFile, "20260505");
  ASSERT_NE(second.window(), nullptr);
  for (const StandIn* s : {&first, &second}) {
    EXPECT_EQ(s->Ask(kAskHolidayKind, 20260101), 1);
    EXPECT_EQ(s->Ask(kAskHolidayKind, 20260505), 0);
    EXPECT_EQ(s->Ask(kAskOverrideYear), 2026);
  }

  // A reload with the holiday flag in one calendar rewrites the table both look up.
  dir.Write("Holiday.Dat", DatLine(1, 1, 1949, 2050, "NewYear") +
                               DatLine(5, 3, 1949, 2050, "Constitution") +
                               DatLine(5, 5, 1949, 2050, "Children"));
  PostMessageA(first.window(), mirt::WM_CALENDAR_RELOAD, mirt::RELOAD_HOLIDAYS, 0);
  ASSERT_TRUE(WaitFor([&] { return first.Ask(kAskReloads) == 1; }));
  EXPECT_EQ(first.Ask(kAskLastFlags), static_cast<LRESULT>(mirt::RELOAD_HOLIDAYS));
  EXPECT_EQ(second.Ask(kAskReloads), 0);
  EXPECT_EQ(second.Ask(kAskHolidayKind, 20260505), 1);
  EXPECT_EQ(second.Ask(kAskHolidayKind, 20260504), 4) << "substitute for Sunday the 3rd";

  // The day-off command in the second calendar: its file, then a reload in every calendar
  // window (flags 0) and a refresh of the list window; windows of other classes get nothing.
  // (Class names differing only in case are one class to the system, so only a longer
  // name can stand for "another class".)
  Counts list, calendarLike, listLike;
  HWND listWindow = CountingWindow(mirt::kListClass, &list);
  HWND calendarLikeWindow = CountingWindow("Mirt2", &calendarLike);
  HWND listLikeWindow = CountingWindow("QuibList", &listLike);
  ASSERT_TRUE(listWindow && calendarLikeWindow && listLikeWindow);

  EXPECT_EQ(second.Ask(kDoToggleDayOff), 1);
  ASSERT_TRUE(WaitFor([&] {
    return first.Ask(kAskReloads) == 2 && second.Ask(kAskReloads) == 1 && list.listRefresh == 1;
  }));
  for (const StandIn* s : {&first, &second}) {
    EXPECT_EQ(s->Ask(kAskLastFlags), 0);
    EXPECT_EQ(s->Ask(kAskOverride, 505), '1');
    EXPECT_EQ(s->Ask(kAskOverride, 504), '0');
  }
  const std::string doff = ReadBytes(dir.File("DOff2026.cal"));
  ASSERT_EQ(doff.size(), 12u * 33);
  std::string may(31, '0');
  may[4] = '1';
  EXPECT_EQ(doff.substr(4 * 33, 33), may + "\r\n");

  // Toggling again in the first calendar takes the day back everywhere.
  EXPECT_EQ(first.Ask(kDoToggleDayOff), 1);
  ASSERT_TRUE(WaitFor([&] {
    return first.Ask(kAskReloads) == 3 && second.Ask(kAskReloads) == 2 && list.listRefresh == 2;
  }));
  EXPECT_EQ(first.Ask(kAskOverride, 505), '0');
  EXPECT_EQ(second.Ask(kAskOverride, 505), '0');
  EXPECT_EQ(ReadBytes(dir.File("DOff2026.cal")),
            [] {
              std::string all;
              for (int m = 0; m < 12; ++m) all += std::string(31, '0') + "\r\n";
              return all;
            }());
  Pump(200);
  EXPECT_EQ(calendarLike.calendarReload + calendarLike.listRefresh, 0);
  EXPECT_EQ(listLike.calendarReload + listLike.listRefresh, 0);
  EXPECT_EQ(list.calendarReload, 0);

  DestroyWindow(listWindow);
  DestroyWindow(calendarLikeWindow);
  DestroyWindow(listLikeWindow);
  EXPECT_EQ(second.Close(), 0u);
  EXPECT_EQ(first.Close(), 0u);
}

}  // namespace
