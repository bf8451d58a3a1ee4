// Scenario: how long the list window takes to open for a month whose seven families hold
// 10,000 day blocks each, against a folder without data files, with the calendar in this
// process; meanwhile another thread measures how long the calendar takes to answer a
// message. Then 400 Right steps posted to the calendar at once: how soon after the last
// step the list shows the final date, painted, and how many rebuilds it took. Prints one
// line per case.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "calendar/base/app_globals.h"
#include "calendar/base/siblings.h"
#include "calendar/list/list_probe.h"
#include "calendar/list/list_window.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/win32/wide_text.h"
#include "schedule/file_names.h"
#include "tests/calendar/base/family_fixture.h"
#include "family/win32/family_messages.h"

using namespace familytest;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kBlocks = 10000;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Seven families of August 2026, day numbers ascending over the month (weekdays for the
// weekly file), one entry line of Japanese text and a tab per block.
void WriteFamilies(const std::string& dir) {
  mirt::PathSection path{};
  mirt::CopyCut(path.scheduleDir, mirt::kPathSlot, dir);
  mirt::CopyCut(path.birthdayDir, mirt::kPathSlot, dir);
  for (mirt::ScheduleFamily family :
       {mirt::FAMILY_ONE_OFF, mirt::FAMILY_YEARLY, mirt::FAMILY_MONTHLY, mirt::FAMILY_MOVED_LATER,
        mirt::FAMILY_MOVED_EARLIER, mirt::FAMILY_WEEKLY, mirt::FAMILY_BIRTHDAY}) {
    const bool weekly = family == mirt::FAMILY_WEEKLY;
    std::string bytes;
    for (int i = 0; i < kBlocks; ++i) {
      const int number = (weekly ? 0 : 1) + static_cast<int>(1LL * i * (weekly ? 7 : 31) / kBlocks);
      char line[64];
      if (family == mirt::FAMILY_BIRTHDAY)
        std::snprintf(line, sizeof line, ":%02d %d\r\n", number, 1950 + i % 60);
      else
        std::snprintf(line, sizeof line, ":%d\r\n", number);
      (bytes += line) += "\x89\xEF\x8B\x63\tentry " + std::to_string(i) + "\r\n";  // 会議
    }
    std::ofstream(mirt::FamilyFileName(path, family, 2026, 8), std::ios::binary) << bytes;
  }
}

void PointDataAt(const std::string& dir) {
  mirt::PathSection& path = *mirt::Globals().views.path;
  mirt::CopyCut(path.scheduleDir, mirt::kPathSlot, dir);
  mirt::CopyCut(path.birthdayDir, mirt::kPathSlot, dir);
}

HWND List() { return FindWindowW(mirt::kListClassW, nullptr); }

void CloseList() {
  if (HWND list = List()) SendMessageW(list, WM_CLOSE, 0, 0);
  WaitFor([] { return List() == nullptr; }, 60000);
  Pump(100);
}

struct Result {
  double open = 0;            // request to a window that answers messages
  double refresh = 0;         // one WM_LIST_REFRESH (the rebuild)
  double calendarWorst = 0;   // the calendar's slowest answer meanwhile
  std::size_t lines = 0;
};

Result OpenOnce(HWND calendar) {
  std::atomic<bool> running{true}, stopped{false};
  std::atomic<double> worst{0};
  std::thread watcher([&] {
    while (running) {
      const auto t = Clock::now();
      DWORD_PTR ignored;
      SendMessageTimeoutW(calendar, WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored);
      const double ms = Ms(Clock::now() - t);
      if (ms > worst) worst = ms;
      Sleep(1);
    }
    stopped = true;
  });
  Result r;
  const auto start = Clock::now();
  mirt::ShowListWindow(1);
  // The window exists from its creation on; it answers once the rebuild and paint are done.
  WaitFor([] { return List() != nullptr; }, 60000);
  DWORD_PTR ignored;
  SendMessageTimeoutW(List(), WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored);
  r.open = Ms(Clock::now() - start);
  const auto refresh = Clock::now();
  SendMessageW(List(), 1025, 0, 0);
  RedrawWindow(List(), nullptr, nullptr, RDW_UPDATENOW);
  r.refresh = Ms(Clock::now() - refresh);
  // The watcher may be waiting on this thread: answer it until it has stopped.
  running = false;
  WaitFor([&] { return stopped.load(); }, 60000);
  watcher.join();
  r.calendarWorst = worst;
  return r;
}

// Rebuilds of the list window, seen as its title changes by a subclass on its procedure.
std::atomic<int> titleChanges{0};
WNDPROC listProcedure = nullptr;
LRESULT CALLBACK CountTitleChange(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) ++titleChanges;
  return CallWindowProcW(listProcedure, window, message, wParam, lParam);
}

std::wstring Title(HWND window) {
  wchar_t text[160] = {};
  GetWindowTextW(window, text, 160);
  return text;
}

struct CatchUp {
  double afterLastStep = 0;  // last step handled to the final date's list painted
  int rebuilds = 0;
};

// From 400 days before the given date, 400 Right steps posted at once.
CatchUp StepBurst(HWND calendar, int year, int month, int day) {
  int y = year, m = month, d = day;
  AddDaysToDate(-400, &y, &m, &d);
  DateRecord start{d, m, y, WeekdayOf(y, m, d), 0, 0};
  SetSelectedDate(&start);
  mirt::ShowListWindow(1);
  WaitFor([] { return List() != nullptr; }, 60000);
  DWORD_PTR ignored;
  SendMessageTimeoutW(List(), WM_NULL, 0, 0, SMTO_NORMAL, 60000, &ignored);
  titleChanges = 0;
  listProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(List(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountTitleChange)));
  for (int i = 0; i < 400; ++i) PostMessageW(calendar, WM_KEYDOWN, VK_RIGHT, 0);
  WaitFor([&] { return GetSelectedDay() == day && GetSelectedMonth() == month &&
                       GetSelectedYear() == year; }, 120000);
  const auto last = Clock::now();
  DateRecord target{day, month, year, WeekdayOf(year, month, day), 0, 0};
  char text[256] = "";
  FormatDate(&target, text, sizeof text, mirt::Globals().views.mirt->localeFlag,
             &mirt::Globals().views.dateTp->listFormats.codes[0][0], 1);
  const std::wstring finalTitle = mirt::WideFromSjis(text);
  // Caught up: between two messages (a sent one is answered only there), the final date's
  // title and nothing left to paint, which the list does only with no refresh queued.
  WaitFor([&] {
    DWORD_PTR unused;
    SendMessageTimeoutW(List(), WM_NULL, 0, 0, SMTO_NORMAL, 60000, &unused);
    return Title(List()) == finalTitle && !GetUpdateRect(List(), nullptr, FALSE);
  }, 60000);
  CatchUp r;
  r.afterLastStep = Ms(Clock::now() - last);
  Pump(300);
  r.rebuilds = titleChanges;
  SetWindowLongPtrW(List(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(listProcedure));
  return r;
}

}  // namespace

int main() {
  mirt::EnableListProbe(true);
  std::setvbuf(stdout, nullptr, _IONBF, 0);
  std::setvbuf(stderr, nullptr, _IONBF, 0);
  HWND calendar = StartCalendar("scenario", "2026-08-10",
                                {"[env]\r\ncdt=0\r\nmidi=0\r\nsav=0\r\n",
                                 "[ovl]\r\nrange=1\r\n[pos]\r\nleft=330\r\ntop=0\r\nwidth=360\r\n"
                                 "height=420\r\n",
                                 {}});
  if (calendar == nullptr) return 1;
  const std::string empty = Folder(), full = InFolder("data");
  CreateDirectoryA(full.c_str(), nullptr);
  WriteFamilies(full);
  CloseList();
  for (const auto& [name, dir] : {std::pair{"empty folder", empty}, std::pair{"7 x 10,000 blocks", full}}) {
    PointDataAt(dir);
    std::vector<Result> runs;
    for (int i = 0; i < 3; ++i) {
      runs.push_back(OpenOnce(calendar));
      mirt::ListProbe probe;
      SendMessageW(List(), mirt::WM_LIST_PROBE, 0, reinterpret_cast<LPARAM>(&probe));
      runs.back().lines = probe.lines.size();
      CloseList();
    }
    std::sort(runs.begin(), runs.end(), [](const Result& a, const Result& b) { return a.open < b.open; });
    const Result& m = runs[1];
    std::printf("%-18s open %8.1f ms  refresh %8.1f ms  calendar's slowest answer %6.1f ms  lines %zu\n",
                name, m.open, m.refresh, m.calendarWorst, m.lines);
  }
  for (const auto& [name, dir] : {std::pair{"empty folder", empty}, std::pair{"7 x 10,000 blocks", full}}) {
    PointDataAt(dir);
    const CatchUp c = StepBurst(calendar, 2026, 8, 11);
    std::printf("%-18s 400 queued steps: list caught up %6.1f ms after the last, %d rebuilds\n",
                name, c.afterLastStep, c.rebuilds);
    CloseList();
  }
  SendMessageW(calendar, WM_CLOSE, 0, 0);
  return 0;
}
