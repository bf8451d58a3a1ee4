// The list window under Wine, on a calendar in this process: opened by the reminder scan,
// one window whatever opens it, rebuilt for the published date, scrolled, painted, closed
// with its customiser, hidden with the family, and ended before the calendar closes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

#include <windows.h>

#include <commctrl.h>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/siblings.h"
#include "calendar/list/list_lifetime.h"
#include "calendar/list/list_probe.h"
#include "calendar/list/list_window.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/win32/family_messages.h"
#include "family/win32/process_start.h"
#include "family/win32/wide_text.h"
#include "schedule/file_names.h"
#include "tests/calendar/base/family_fixture.h"
#include "tests/support/client_pixels.h"
#include "tests/support/grid_lookup.h"
#include "tests/support/keyboard_input.h"
#include "tests/support/program_folder.h"

using namespace familytest;
using mirt::Globals;

namespace {

HWND g_calendar = nullptr;

// Colour rows of the list group: backgrounds unique per item and column; the separator
// (item 0's foreground of column 0) stands out.
COLORREF Back(int item, int column) { return RGB(30 + 40 * item, 30 + 40 * column, 90); }
constexpr COLORREF kSeparator = RGB(250, 0, 250);

std::string ColorRows(bool back) {
  static const char* const kItems[] = {"Background", "Date(not select day)", "Date(select day)",
                                       "Data(not select day)", "Data(select day)"};
  std::string text = back ? "[colorb]\r\n" : "[colorf]\r\n";
  for (int item = 0; item < 5; ++item) {
    text += std::string(kItems[item]) + "=";
    for (int column = 0; column < 5; ++column) {
      char value[16];
      const COLORREF c = back ? Back(item, column) : item == 0 && column == 0 ? kSeparator : 0;
      std::snprintf(value, sizeof value, "%08lu ", static_cast<unsigned long>(c));
      text += value;
    }
    text += "\r\n";
  }
  return text;
}

// A family's file name for March 2026, relative to the data folder.
std::string MarchFile(mirt::ScheduleFamily family) {
  mirt::PathSection path{};
  std::strcpy(path.scheduleDir, ".");
  std::strcpy(path.birthdayDir, ".");
  return mirt::FamilyFileName(path, family, 2026, 3).substr(2);
}

class CalendarEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    mirt::EnableListProbe(true);
    FolderFiles files;
    files.mirtIni = "[env]\r\ncdt=0\r\nsav=1\r\ncon=0\r\nmidi=1\r\nmiw=1\r\n";
    files.quibIni = "[ovl]\r\nrange=0\r\npred=0\r\naftd=10\r\n"
                    "[pos]\r\nleft=400\r\ntop=20\r\nwidth=320\r\nheight=300\r\n"
                    "[font1]\r\nyLine=22\r\n[font2]\r\nyLine=18\r\n"
                    "[date]\r\nbirth=19990101\r\n" +
                    ColorRows(true) + ColorRows(false);
    files.files = {
        {MarchFile(mirt::FAMILY_ONE_OFF), ":10\r\nalpha\r\n:15\r\nbeta\r\n:20\r\ngamma\r\n"},
        {MarchFile(mirt::FAMILY_BIRTHDAY), ":10\r\nHanako\r\n"},
        // A stand-in tune: a MIDI file of one note; without a sound device it stays silent.
        {"Birthday.Mid", std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk\0\0\0\x0c"
                                     "\0\x90\x3c\x40\x60\x80\x3c\0\0\xff\x2f\0", 34)}};
    // 2026-03-10 is a Tuesday, the 15th a Sunday, the 20th the vernal equinox day.
    g_calendar = StartCalendar("list", "2026-03-10", files);
    ASSERT_NE(g_calendar, nullptr);
  }
  void TearDown() override {
    CloseStandins();
    if (IsWindow(g_calendar)) SendMessageW(g_calendar, WM_CLOSE, 0, 0);
  }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CalendarEnvironment);

HWND List() { return FindWindowW(mirt::kListClassW, nullptr); }
HWND ScrollBar() { return FindWindowExW(List(), nullptr, L"ScrollBar", nullptr); }

mirt::ListProbe Probe() {
  mirt::ListProbe probe;
  SendMessageW(List(), mirt::WM_LIST_PROBE, 0, reinterpret_cast<LPARAM>(&probe));
  return probe;
}


DateRecord Date(int year, int month, int day) {
  return {day, month, year, WeekdayOf(year, month, day), 0, 0};
}

std::string DateText(const DateRecord& date, int row) {
  char text[256] = "";
  FormatDate(&date, text, sizeof text, Globals().views.mirt->localeFlag,
             &Globals().views.dateTp->listFormats.codes[0][0], row);
  return text;
}

// What the list shows: the title for the published date, then each line with the heading's
// date text taken apart from its class digit.
std::wstring TitleFor(int year, int month, int day) { return Wide(DateText(Date(year, month, day), 1)); }
std::string Heading(int digit, int year, int month, int day) {
  DateRecord date = Date(year, month, day);
  date.daysFromToday = DaysBetween(&date, &Globals().views.day->today);
  return ":" + std::to_string(digit) + " " + DateText(date, 0);
}
const std::string kHanako = "Hanako \x82\xCC\x92\x61\x90\xB6\x93\xFA";  // "Hanako の誕生日"

// As another calendar would: the date into the Day section, and a rebuild of the list.
void PublishAndRefresh(int year, int month, int day, int pred = 0, int aftd = 10) {
  *Globals().views.ovl = {0, pred, aftd};
  mirt::PublishSelectedDate(*Globals().views.day, Date(year, month, day));
  SendMessageW(List(), mirt::WM_LIST_REFRESH, 0, 0);
}

void ListKey(WPARAM key) { SendMessageW(List(), WM_KEYDOWN, key, 0); }
// A scroll-bar code, as the bar sends it.
void ListScroll(int code) { SendMessageW(List(), WM_VSCROLL, static_cast<WPARAM>(code), 0); }

std::string Memory() {
  char text[32] = "";
  GetPrivateProfileStringA("date", "birth", "", text, sizeof text, InFolder("Quib.ini").c_str());
  return text;
}

// The client area's pixels, read from the window's own device context.
class Pixels {
 public:
  explicit Pixels(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    Pump(300);
    shot_ = mirt::test::CaptureClientPixels(window);
  }
  COLORREF At(int x, int y) const { return shot_.At(x, y); }
  int width() const { return shot_.width; }
  int height() const { return shot_.height; }

 private:
  mirt::test::ClientPixels shot_;
};

TEST(ListWindow, OpensAtStartWithTheRangeAndPlaysTheTuneOnce) {
  ASSERT_TRUE(WaitFor([] { return List() != nullptr; }));
  const mirt::ListProbe p = Probe();
  const std::vector<std::string> expected = {
      Heading(0, 2026, 3, 10), "alpha", kHanako, Heading(1, 2026, 3, 15), "beta",
      Heading(3, 2026, 3, 20), "gamma"};
  EXPECT_EQ(p.lines, expected);
  EXPECT_EQ(p.selectedHeadingLine, 0);
  EXPECT_EQ(p.initialTopLine, 0);
  EXPECT_EQ(p.topLine, 0);
  EXPECT_EQ(WindowText(List()), TitleFor(2026, 3, 10));
  EXPECT_FALSE(IsWindowVisible(ScrollBar()));  // everything fits from line 0
  EXPECT_EQ(WindowsOfClass(mirt::kListClassW).size(), 1u);

  // The options entry of the system menu, with a separator after it.
  HMENU menu = GetSystemMenu(List(), FALSE);
  EXPECT_EQ(GetMenuItemID(menu, 6), 105u);
  EXPECT_EQ(GetMenuState(menu, 7, MF_BYPOSITION) & MF_SEPARATOR, static_cast<UINT>(MF_SEPARATOR));

  // Today's birthday played the tune (silently, without a sound device) and remembered it;
  // a later rebuild that day leaves the memory as it is.
  EXPECT_EQ(Memory(), "20260310");
  WritePrivateProfileStringA("date", "birth", "20260310zz", InFolder("Quib.ini").c_str());
  PublishAndRefresh(2026, 3, 10);
  EXPECT_EQ(Memory(), "20260310zz");
  EXPECT_EQ(FindWindowW(L"#32770", nullptr), nullptr);
}

TEST(ListWindow, RebuildsForThePublishedDate) {
  ASSERT_NE(List(), nullptr);
  struct Step {
    WPARAM key;
    int day;
    int lines;
    int selectedHeading;
  } steps[] = {{VK_RIGHT, 11, 4, -1}, {VK_DOWN, 18, 2, -1}, {VK_UP, 11, 4, -1}, {VK_LEFT, 10, 7, 0}};
  for (const Step& s : steps) {
    SendMessageW(g_calendar, WM_KEYDOWN, s.key, 0);
    ASSERT_TRUE(WaitFor([&] { return WindowText(List()) == TitleFor(2026, 3, s.day); })) << s.day;
    const mirt::ListProbe p = Probe();
    EXPECT_EQ(static_cast<int>(p.lines.size()), s.lines) << s.day;
    EXPECT_EQ(p.selectedHeadingLine, s.selectedHeading) << s.day;
    EXPECT_EQ(p.initialTopLine, 0) << s.day;
  }
  // The list follows the Day section, not this process's selected date.
  PublishAndRefresh(2026, 3, 15);
  EXPECT_EQ(WindowText(List()), TitleFor(2026, 3, 15));
  EXPECT_EQ(Probe().lines,
            (std::vector<std::string>{Heading(1, 2026, 3, 15), "beta", Heading(3, 2026, 3, 20), "gamma"}));
  EXPECT_EQ(GetSelectedDay(), 10);
  PublishAndRefresh(2026, 3, 10);
}

TEST(ListWindow, OneWindowWhateverOpensIt) {
  HWND list = List();
  ASSERT_NE(list, nullptr);
  // A day cell of the grid to double-click: the 10th.
  POINT cell{};
  const mirt::MonthGrid& grid = mirt::Calendar().grid;
  for (int c = 0; c < mirt::kGridColumns; ++c)
    for (int r = 0; r < mirt::kGridRows; ++r)
      if (grid.cellDay[mirt::CellIndex(c, r)] == 10)
        cell = {c * Globals().cellWidth + Globals().cellWidth / 2,
                Globals().views.style->headerHeight + r * Globals().cellHeight + Globals().cellHeight / 2};
  const std::function<void()> openers[] = {
      [] { SendMessageW(g_calendar, WM_KEYDOWN, VK_RETURN, 0); },
      [&] { SendMessageW(g_calendar, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(cell.x, cell.y)); },
      [] { mirt::ShowListWindow(1); },
      [] { mirt::RunCalendarReminderScan(); },
      [] {  // a second calendar refreshes the open list window
        HANDLE other = mirt::StartFamilyProcess("\"" + BinFolder() + "\\Mirt.exe\"");
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(WaitFor([] { return WindowsOfClass(mirt::kCalendarClassW).size() == 2; }, 10000));
        Pump(500);
        for (HWND w : WindowsOfClass(mirt::kCalendarClassW))
          if (w != g_calendar) PostMessageW(w, WM_CLOSE, 0, 0);
        EXPECT_EQ(WaitForSingleObject(other, 10000), WAIT_OBJECT_0);
        CloseHandle(other);
      }};
  for (const auto& open : openers) {
    open();
    Pump(300);
    EXPECT_EQ(WindowsOfClass(mirt::kListClassW), std::vector<HWND>{list});
  }
  // Closed, then two open requests before the first window exists.
  SendMessageW(list, WM_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([] { return List() == nullptr; }));
  mirt::ShowListWindow(1);
  mirt::ShowListWindow(1);
  ASSERT_TRUE(WaitFor([] { return List() != nullptr; }));
  Pump(500);
  EXPECT_EQ(WindowsOfClass(mirt::kListClassW).size(), 1u);
}

// Title changes of the list window (one per rebuild), seen by a subclass the test puts in
// front of the window's procedure on the list thread.
std::atomic<int> g_titleChanges{0};
WNDPROC g_listProcedure = nullptr;
// A message the test posts to hold the list thread until g_release is set, so that the
// calendar's steps queue up behind it as they do when a rebuild is slower than the keys.
constexpr UINT kHoldListThread = WM_APP + 77;
HANDLE g_release = nullptr;
LRESULT CALLBACK CountTitleChange(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETTEXT) ++g_titleChanges;
  if (message == kHoldListThread) {
    WaitForSingleObject(g_release, 30000);
    return 0;
  }
  return CallWindowProcW(g_listProcedure, window, message, wParam, lParam);
}

TEST(ListWindow, BurstOfStepsEndsInFewRebuildsOfTheFinalDate) {
  HWND list = List();
  ASSERT_NE(list, nullptr);
  // 400 days before the 10th of March 2026: the burst ends on the day the list has entries.
  // Each rebuild reads 300 days on from its date through a year of full schedule files, as
  // a user's long range and data make it slow: steps come faster than rebuilds. The files
  // end before the final date's range, so its list stays as before.
  std::vector<std::string> fullFiles;
  for (int month = 2; month <= 14; ++month) {
    mirt::PathSection path{};
    std::strcpy(path.scheduleDir, ".");
    fullFiles.push_back(InFolder(
        mirt::FamilyFileName(path, mirt::FAMILY_ONE_OFF, 2024 + (month + 11) / 12,
                             (month - 1) % 12 + 1).substr(2)));
    std::string text;
    for (int day = 1; day <= 28; ++day) {
      text += ":" + std::to_string(day) + "\r\n";
      for (int line = 0; line < 40; ++line) text += "entry " + std::to_string(line) + "\r\n";
    }
    std::ofstream(fullFiles.back(), std::ios::binary) << text;
  }
  DateRecord start = Date(2025, 2, 3);
  ASSERT_EQ(SetSelectedDate(&start), 1);
  PublishAndRefresh(2025, 2, 3, 0, 300);
  ASSERT_TRUE(WaitFor([] { return WindowText(List()) == TitleFor(2025, 2, 3); }));
  g_listProcedure = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(CountTitleChange)));
  ASSERT_NE(g_listProcedure, nullptr);
  g_titleChanges = 0;
  g_release = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(g_release, nullptr);
  PostMessageW(list, kHoldListThread, 0, 0);

  constexpr int kSteps = 400;
  for (int i = 0; i < kSteps; ++i) PostMessageW(g_calendar, WM_KEYDOWN, VK_RIGHT, 0);
  const bool stepped = WaitFor([] { return GetSelectedYear() == 2026 && GetSelectedMonth() == 3 &&
                                           GetSelectedDay() == 10; }, 60000);
  SetEvent(g_release);
  ASSERT_TRUE(stepped);
  const DWORD lastStep = GetTickCount();
  // Caught up: title and lines of the final date, and painted (no update pending).
  const std::vector<std::string> expected = {
      Heading(0, 2026, 3, 10), "alpha", kHanako, Heading(1, 2026, 3, 15), "beta",
      Heading(3, 2026, 3, 20), "gamma"};
  const bool caught = WaitFor(
      [&] {
        return WindowText(List()) == TitleFor(2026, 3, 10) && Probe().lines == expected &&
               !GetUpdateRect(List(), nullptr, FALSE);
      },
      10000);
  const DWORD caughtUp = GetTickCount() - lastStep;
  // Then until the list is idle: no more rebuilds for 300 ms.
  for (int seen = -1; seen != g_titleChanges;) {
    seen = g_titleChanges;
    Pump(300);
  }
  SetWindowLongPtrW(list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_listProcedure));
  CloseHandle(g_release);
  EXPECT_TRUE(caught) << "the list did not show the final date";
  EXPECT_EQ(WindowText(List()), TitleFor(2026, 3, 10));
  EXPECT_EQ(Probe().lines, expected);
  // Every step queued while the list was busy: the first refresh drops the rest.
  EXPECT_GT(g_titleChanges, 0);
  EXPECT_LE(g_titleChanges, 2) << "rebuilds for " << kSteps << " queued steps";
  std::printf("list caught up %lu ms after the last of %d steps, %d rebuilds\n",
              static_cast<unsigned long>(caughtUp), kSteps, g_titleChanges.load());
  for (const std::string& file : fullFiles) std::remove(file.c_str());
  PublishAndRefresh(2026, 3, 10);
}

TEST(ListWindow, NewDayFromTheDateWatchIsTheListsDay) {
  ASSERT_NE(List(), nullptr);
  PublishAndRefresh(2026, 3, 10);
  ASSERT_EQ(WindowText(List()), TitleFor(2026, 3, 10));
  // The date watch with the test clock moved to the next day, as at midnight.
  mirt::EnvSection& env = *Globals().views.env;
  const int cdt = env.cdt;
  env.cdt = 1;
  const mirt::test::TestFolder folder(Folder());
  folder.SetClock("2026-03-11");
  SendMessageW(g_calendar, WM_TIMER, 1, 0);
  EXPECT_TRUE(WaitFor([] { return WindowText(List()) == TitleFor(2026, 3, 11); }))
      << mirt::SjisFromWide(WindowText(List()));
  const mirt::ListProbe p = Probe();
  EXPECT_EQ(p.lines, (std::vector<std::string>{Heading(1, 2026, 3, 15), "beta",
                                               Heading(3, 2026, 3, 20), "gamma"}));
  EXPECT_EQ(p.selectedHeadingLine, -1);
  EXPECT_EQ(GetSelectedDay(), 11);
  // And back, for the tests that follow.
  folder.SetClock("2026-03-10");
  SendMessageW(g_calendar, WM_TIMER, 1, 0);
  EXPECT_TRUE(WaitFor([] { return WindowText(List()) == TitleFor(2026, 3, 10); }));
  env.cdt = cdt;
}

TEST(ListWindow, ScrollCases) {
  ASSERT_NE(List(), nullptr);
  // No entry on or after the selected date: scrolled to the end, the bar shown.
  PublishAndRefresh(2026, 3, 25, 20, 3);
  mirt::ListProbe p = Probe();
  ASSERT_EQ(p.lines.size(), 7u);
  EXPECT_EQ(p.initialTopLine, 7);
  EXPECT_EQ(p.topLine, 7);
  EXPECT_EQ(p.selectedHeadingLine, -1);
  EXPECT_TRUE(IsWindowVisible(ScrollBar()));
  int low = -1, high = -1;
  GetScrollRange(ScrollBar(), SB_CTL, &low, &high);
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, 7);
  EXPECT_EQ(GetScrollPos(ScrollBar(), SB_CTL), 7);
  {
    const Pixels shot(List());
    EXPECT_EQ(shot.At(100, 0), kSeparator);
    EXPECT_EQ(shot.At(100, shot.height() / 2), Back(0, 0));  // only the background
  }
  ListScroll(SB_LINEUP);  // the earlier days come back
  EXPECT_EQ(Probe().topLine, 6);
  EXPECT_EQ(GetScrollPos(ScrollBar(), SB_CTL), 6);
  ListScroll(SB_LINEDOWN);  // Down at the last line: to lineCount, then no further
  ListScroll(SB_LINEDOWN);
  EXPECT_EQ(Probe().topLine, 7);
  ListScroll(SB_PAGEUP);
  EXPECT_EQ(Probe().topLine, 0);
  EXPECT_TRUE(IsWindowVisible(ScrollBar()));  // line 0 is not the selected date's

  // All lines fit, the first heading on the selected date at line 0: the refresh leaves the
  // bar shown, scrolling down keeps it, and the next upward scroll hides it.
  PublishAndRefresh(2026, 3, 10);
  EXPECT_TRUE(IsWindowVisible(ScrollBar()));
  ListScroll(SB_BOTTOM);
  EXPECT_EQ(Probe().topLine, 7);
  EXPECT_TRUE(IsWindowVisible(ScrollBar()));
  ListScroll(SB_TOP);
  EXPECT_EQ(Probe().topLine, 0);
  EXPECT_FALSE(IsWindowVisible(ScrollBar()));

  // A window too small for the lines shows the bar along its right edge.
  RECT before;
  GetWindowRect(List(), &before);
  SetWindowPos(List(), nullptr, 0, 0, 320, 120, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  EXPECT_TRUE(IsWindowVisible(ScrollBar()));
  RECT client, bar;
  GetClientRect(List(), &client);
  GetWindowRect(ScrollBar(), &bar);
  MapWindowPoints(nullptr, List(), reinterpret_cast<POINT*>(&bar), 2);
  EXPECT_EQ(bar.right, client.right);
  EXPECT_EQ(bar.bottom - bar.top, client.bottom);
  EXPECT_LT(Probe().visibleLines, 7);
  SetWindowPos(List(), nullptr, 0, 0, before.right - before.left, before.bottom - before.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// A page is the lines of the heading height that fitted at the last size change: a refresh
// with another heading height keeps it until the window is sized again.
TEST(ListWindow, PageIsCountedAtTheLastSizeChange) {
  ASSERT_NE(List(), nullptr);
  RECT before;
  GetWindowRect(List(), &before);
  const auto size = [](int height) {
    SetWindowPos(List(), nullptr, 0, 0, 320, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  };
  size(160);
  RECT client;
  GetClientRect(List(), &client);
  const int heading = Probe().headingHeight;
  const int page = client.bottom / heading;
  ASSERT_GE(page, 2);
  ASSERT_LT(page, 7);
  std::int32_t& height = Globals().views.font->listLineHeight[0];
  const std::int32_t saved = height;
  height = heading * 2;
  PublishAndRefresh(2026, 3, 25, 20, 3);  // 7 lines, scrolled to the end
  mirt::ListProbe p = Probe();
  EXPECT_EQ(p.headingHeight, heading * 2);
  EXPECT_EQ(p.visibleLines, page);
  ListScroll(SB_PAGEUP);
  EXPECT_EQ(Probe().topLine, 7 - page);
  size(161);
  GetClientRect(List(), &client);
  EXPECT_EQ(Probe().visibleLines, client.bottom / (heading * 2));
  height = saved;
  PublishAndRefresh(2026, 3, 10);
  SetWindowPos(List(), nullptr, 0, 0, before.right - before.left, before.bottom - before.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The keys choose entries as a list box does, over the headings, and scroll to show them.
TEST(ListWindow, KeysChooseTheEntriesAndTheListFollows) {
  ASSERT_NE(List(), nullptr);
  PublishAndRefresh(2026, 3, 10);  // 0 heading, 1 alpha, 2 Hanako, 3 heading, 4 beta, 5, 6 gamma
  ASSERT_EQ(Probe().lines.size(), 7u);
  EXPECT_EQ(Probe().chosenLine, -1);
  RECT before;
  GetWindowRect(List(), &before);
  // Room for the first heading and two entries and a little more, not for the next heading.
  const mirt::ListProbe sizes = Probe();
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(List(), GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(List(), GWL_EXSTYLE)));
  const int client = 1 + sizes.headingHeight + 2 * sizes.entryHeight + sizes.headingHeight / 2;
  SetWindowPos(List(), nullptr, 0, 0, 320, client + frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  struct Step {
    WPARAM key;
    int chosen, topLine;
  } steps[] = {{VK_DOWN, 1, 0}, {VK_DOWN, 2, 0}, {VK_DOWN, 4, 2},  {VK_DOWN, 6, 4},
               {VK_DOWN, 6, 4}, {VK_UP, 4, 3},   {VK_HOME, 1, 0},  {VK_END, 6, 4},
               {VK_PRIOR, 2, 2}, {VK_UP, 1, 0},  {VK_NEXT, 4, 2}};
  for (const Step& step : steps) {
    ListKey(step.key);
    const mirt::ListProbe p = Probe();
    EXPECT_EQ(p.chosenLine, step.chosen) << step.key;
    EXPECT_EQ(p.topLine, step.topLine) << step.key;
    EXPECT_EQ(GetScrollPos(ScrollBar(), SB_CTL), step.topLine) << step.key;
  }
  // The chosen entry's band is framed with dots along its left edge; the others are not.
  {
    const mirt::ListProbe p = Probe();
    ASSERT_EQ(p.topLine, 2);  // line 2 an entry at y 1, the heading of line 3, line 4 chosen
    const int chosenTop = 1 + p.entryHeight + p.headingHeight;
    const Pixels shot(List());
    auto dotsAlongTheLeft = [&](int top) {
      int dots = 0;
      for (int y = top + 1; y < top + p.entryHeight - 1; ++y) dots += shot.At(0, y) != shot.At(5, y);
      return dots;
    };
    EXPECT_GT(dotsAlongTheLeft(chosenTop), 0);
    EXPECT_EQ(dotsAlongTheLeft(1), 0);
  }
  // A new list has no choice.
  PublishAndRefresh(2026, 3, 10);
  EXPECT_EQ(Probe().chosenLine, -1);
  SetWindowPos(List(), nullptr, 0, 0, before.right - before.left, before.bottom - before.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CALLBACK FindLineTip(HWND window, LPARAM found) {
  char cls[32] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (std::string(cls) == TOOLTIPS_CLASSA && GetWindow(window, GW_OWNER) == List()) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// The list's tip among the list thread's windows, null before the first.
HWND LineTipWindow() {
  HWND found = nullptr;
  EnumThreadWindows(GetWindowThreadProcessId(List(), nullptr), FindLineTip,
                    reinterpret_cast<LPARAM>(&found));
  return found;
}

// The text of the list's tip without the breaks it was wrapped at, "" when none shows.
std::wstring ShownLineTip() {
  HWND tip = LineTipWindow();
  if (tip == nullptr || !IsWindowVisible(tip)) return L"";
  wchar_t text[1024] = L"";
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = List();
  tool.uId = reinterpret_cast<UINT_PTR>(List());
  tool.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
  std::wstring joined;
  for (const wchar_t* c = text; *c != L'\0'; ++c)
    if (*c != L'\r' && *c != L'\n') joined += *c;
  return joined;
}

// An entry longer than the window shows whole in a tip over it, from the keys and under the
// pointer; entries that fit show none.
TEST(ListWindow, ACutEntryShowsWholeInATip) {
  ASSERT_NE(List(), nullptr);
  const std::string file = InFolder(MarchFile(mirt::FAMILY_ONE_OFF));
  const std::string kept = ":10\r\nalpha\r\n:15\r\nbeta\r\n:20\r\ngamma\r\n";
  // Words, then a run without spaces as a Japanese line has (ｗ, half-width kana ｱ).
  const std::string longEntry = "alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi "
                                "omicron pi rho sigma tau upsilon phi chi psi omega " +
                                std::string(150, '\xB1') + " end";
  std::ofstream(file, std::ios::binary) << ":10\r\n" << longEntry << "\r\n:15\r\nbeta\r\n:20\r\ngamma\r\n";
  PublishAndRefresh(2026, 3, 10);
  const mirt::ListProbe p = Probe();
  ASSERT_EQ(p.lines.at(1), longEntry);
  ListKey(VK_DOWN);  // the long entry chosen
  EXPECT_EQ(ShownLineTip(), Wide(longEntry));
  RECT tip{}, work{}, list{};
  GetWindowRect(LineTipWindow(), &tip);
  GetWindowRect(List(), &list);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_GT(tip.right - tip.left, list.right - list.left);  // wider than the window
  EXPECT_GT(tip.bottom - tip.top, 2 * p.entryHeight);  // in several lines
  EXPECT_GE(tip.left, work.left);
  EXPECT_LE(tip.right, work.right);
  ListKey(VK_DOWN);  // Hanako fits
  EXPECT_EQ(ShownLineTip(), L"");
  // The pointer over the long entry, then over one that fits, then away.
  const int longTop = 1 + p.headingHeight;
  SendMessageW(List(), WM_MOUSEMOVE, 0, MAKELPARAM(40, longTop + 2));
  EXPECT_EQ(ShownLineTip(), Wide(longEntry));
  SendMessageW(List(), WM_MOUSEMOVE, 0, MAKELPARAM(40, longTop + p.entryHeight + 2));
  EXPECT_EQ(ShownLineTip(), L"");
  SendMessageW(List(), WM_MOUSEMOVE, 0, MAKELPARAM(40, longTop + 2));
  EXPECT_NE(ShownLineTip(), L"");
  SendMessageW(List(), WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(ShownLineTip(), L"");
  std::ofstream(file, std::ios::binary) << kept;
  PublishAndRefresh(2026, 3, 10);
}

TEST(ListWindow, BandsInTheColoursOfClassAndHighlightWithSeparators) {
  ASSERT_NE(List(), nullptr);
  PublishAndRefresh(2026, 3, 10);
  const mirt::ListProbe p = Probe();
  ASSERT_EQ(p.lines.size(), 7u);
  const int hh = p.headingHeight, eh = p.entryHeight;
  ASSERT_GE(hh, 4);
  ASSERT_GE(eh, 4);
  const Pixels shot(List());
  const int x = shot.width() - 3;  // right of any text; the bar is hidden
  // Band tops: headings at y, entries fill from y - 1; lines 0..6.
  int y[8];
  y[0] = 1;
  for (int i = 0; i < 7; ++i) y[i + 1] = y[i] + (p.lines[i][0] == ':' ? hh : eh);
  struct Band {
    int line;
    COLORREF color;
  } bands[] = {{0, Back(2, 0)}, {1, Back(4, 0)}, {2, Back(4, 0)},   // the selected day
               {3, Back(1, 1)}, {4, Back(3, 1)},                     // Sunday
               {5, Back(1, 3)}, {6, Back(3, 3)}};                    // holiday
  for (const Band& b : bands)
    EXPECT_EQ(shot.At(x, (y[b.line] + y[b.line + 1]) / 2), b.color) << "line " << b.line;
  for (int heading : {0, 3, 5}) EXPECT_EQ(shot.At(x, y[heading] - 1), kSeparator) << heading;
  EXPECT_EQ(shot.At(x, y[7] - 1), kSeparator);  // after the last line
  EXPECT_EQ(shot.At(x, (y[7] + shot.height()) / 2), Back(0, 0));
}

TEST(ListWindow, ListCloseCancelsItsCustomiserAndSavesThePosition) {
  ASSERT_NE(List(), nullptr);
  ClearStandinLog();
  SendMessageW(List(), WM_SYSCOMMAND, 105, 0);
  // "ｵﾌﾟｼｮﾝ(一覧)"
  const wchar_t* kTitle = L"\xFF75\xFF8C\xFF9F\xFF7C\xFF6E\xFF9D(\x4E00\x89A7)";
  ASSERT_TRUE(WaitFor([&] { return FindWindowW(nullptr, kTitle) != nullptr; }));
  SetWindowPos(List(), nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  HANDLE thread = nullptr;
  DuplicateHandle(GetCurrentProcess(), Globals().listThread, GetCurrentProcess(), &thread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  PostMessageW(List(), mirt::WM_LIST_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([] { return List() == nullptr; }));
  EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
  CloseHandle(thread);
  EXPECT_EQ(FindWindowW(nullptr, kTitle), nullptr);
  EXPECT_EQ(StandinLog(), (std::vector<std::string>{
                              "mirtcust|\"" + InFolder("MirtCust.EXE") + "\" 1", "mirtcust|cancel"}));
  // sav: the position is stored, and the next list window reads it again.
  EXPECT_EQ(GetPrivateProfileIntA("pos", "left", 0, InFolder("Quib.ini").c_str()), 123);
  EXPECT_EQ(GetPrivateProfileIntA("pos", "top", 0, InFolder("Quib.ini").c_str()), 45);
  mirt::ShowListWindow(1);
  ASSERT_TRUE(WaitFor([] { return List() != nullptr; }));
  RECT r;
  GetWindowRect(List(), &r);
  EXPECT_EQ(r.left, 123);
  EXPECT_EQ(r.top, 45);
}

// A stored place off the screen or of an odd size: the next list window opens on the work
// area at a usable size; a place on the screen stays as stored (above).
TEST(ListWindow, StoredPlacesOffTheScreenOpenOnIt) {
  ASSERT_NE(List(), nullptr);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  struct Case {
    const char* what;
    int left, top, width, height;
    bool keepsSize;
  } cases[] = {
      {"a strip in the corner", work.right - 10, work.bottom - 10, 320, 300, true},
      {"far off to the left", -3000, 200, 320, 300, true},
      {"the caption above the screen", 300, -200, 320, 300, true},
      {"too small", 300, 200, 30, 20, false},
      {"larger than the screen", 0, 0, 3000, 3000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PostMessageW(List(), mirt::WM_LIST_CLOSE, 0, 0);
    ASSERT_TRUE(WaitFor([] { return List() == nullptr && !mirt::ListWindowOpenOrStarting(); }));
    const std::string ini = InFolder("Quib.ini");
    for (const auto& [key, value] : {std::pair{"left", c.left}, {"top", c.top}, {"width", c.width},
                                     {"height", c.height}})
      WritePrivateProfileStringA("pos", key, std::to_string(value).c_str(), ini.c_str());
    mirt::ShowListWindow(1);
    ASSERT_TRUE(WaitFor([] { return List() != nullptr && IsWindowVisible(List()); }));
    RECT r{};
    GetWindowRect(List(), &r);
    EXPECT_GE(r.left, work.left);
    EXPECT_GE(r.top, work.top);
    EXPECT_LE(r.right, work.right);
    EXPECT_LE(r.bottom, work.bottom);
    if (c.keepsSize) {
      EXPECT_EQ(r.right - r.left, c.width);
      EXPECT_EQ(r.bottom - r.top, c.height);
    } else {
      EXPECT_GE(r.right - r.left, 160);
      EXPECT_GE(r.bottom - r.top, 120);
    }
  }
  // Back to the environment's place.
  PostMessageW(List(), mirt::WM_LIST_CLOSE, 0, 0);
  ASSERT_TRUE(WaitFor([] { return List() == nullptr && !mirt::ListWindowOpenOrStarting(); }));
  const std::string ini = InFolder("Quib.ini");
  for (const auto& [key, value] : {std::pair{"left", "400"}, {"top", "20"}, {"width", "320"},
                                   {"height", "300"}})
    WritePrivateProfileStringA("pos", key, value, ini.c_str());
  mirt::ShowListWindow(1);
  ASSERT_TRUE(WaitFor([] { return List() != nullptr && IsWindowVisible(List()); }));
}

// From the top of the Z order down.
int ZIndex(HWND window) {
  int i = 0;
  for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT), ++i)
    if (w == window) return i;
  return -1;
}

TEST(ListWindow, MinimizeHidesTheListAndTheEditorsBeforeItWithOneCalendar) {
  ASSERT_NE(List(), nullptr);
  mirt::StartScheduleEditor(1);
  ASSERT_TRUE(WaitFor([] { return WindowsOfClass(mirt::kScheduleEditorClassW).size() == 1; }));
  mirt::StartScheduleEditor(2);
  ASSERT_TRUE(WaitFor([] { return WindowsOfClass(mirt::kScheduleEditorClassW).size() == 2; }));
  HWND behind = WindowsOfClass(mirt::kScheduleEditorClassW)[1], before = WindowsOfClass(mirt::kScheduleEditorClassW)[0];
  for (HWND w : {behind, List(), before})
    SetWindowPos(w, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Pump(200);
  ASSERT_LT(ZIndex(before), ZIndex(List()));
  ASSERT_LT(ZIndex(List()), ZIndex(behind));

  ShowWindow(g_calendar, SW_MINIMIZE);
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(List()) && !IsWindowVisible(before); }));
  Pump(200);
  EXPECT_TRUE(IsWindowVisible(behind));
  ShowWindow(g_calendar, SW_RESTORE);
  EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(List()) && IsWindowVisible(before); }));

  // With a second calendar running neither happens.
  HANDLE other = mirt::StartFamilyProcess("\"" + BinFolder() + "\\Mirt.exe\"");
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(WaitFor([] { return WindowsOfClass(mirt::kCalendarClassW).size() == 2; }, 10000));
  ShowWindow(g_calendar, SW_MINIMIZE);
  Pump(500);
  EXPECT_TRUE(IsWindowVisible(List()));
  EXPECT_TRUE(IsWindowVisible(before));
  ShowWindow(g_calendar, SW_RESTORE);
  for (HWND w : WindowsOfClass(mirt::kCalendarClassW))
    if (w != g_calendar) PostMessageW(w, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(other, 10000), WAIT_OBJECT_0);
  CloseHandle(other);
  CloseStandins();
}

// Shift+F10 typed in the list window: the calendar comes forward with the day popup on its
// selected day's cell, as the calendar's own menu key opens it.
TEST(ListWindow, ShiftF10OpensTheDayPopupAtTheSelectedDay) {
  ASSERT_TRUE(WaitFor([] { return List() != nullptr; }));
  ShowWindow(g_calendar, SW_RESTORE);
  Pump(100);
  struct Seen {
    std::atomic<bool> done{false};
    HMENU menu = nullptr;
    RECT rect{};
  } seen;
  std::thread watcher([&seen] {
    for (int i = 0; i < 500 && !seen.done; ++i, Sleep(10)) {
      HWND popup = FindWindowA("#32768", nullptr);
      if (popup == nullptr || !IsWindowVisible(popup)) continue;
      GetWindowRect(popup, &seen.rect);
      seen.menu = reinterpret_cast<HMENU>(SendMessageW(popup, MN_GETHMENU, 0, 0));
      PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
      seen.done = true;
    }
  });
  PressKeys(List(), {VK_SHIFT}, VK_F10);
  WaitFor([&seen] { return seen.done.load(); });
  seen.done = true;
  watcher.join();
  Pump(100);
  EXPECT_EQ(seen.menu, Globals().calendarMenu);
  const RECT cell = mirt::test::SelectedDayCellOnScreen(g_calendar);
  EXPECT_TRUE(PtInRect(&cell, POINT{seen.rect.left, seen.rect.top}))
      << seen.rect.left << "," << seen.rect.top;
}

// Last: the calendar's close ends the list thread before it returns.
TEST(ListWindow, ClosingTheCalendarEndsTheListThreadFirst) {
  ASSERT_NE(List(), nullptr);
  HANDLE thread = nullptr;
  DuplicateHandle(GetCurrentProcess(), Globals().listThread, GetCurrentProcess(), &thread, 0,
                  FALSE, DUPLICATE_SAME_ACCESS);
  ASSERT_NE(thread, nullptr);
  SendMessageW(g_calendar, WM_CLOSE, 0, 0);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  EXPECT_EQ(List(), nullptr);
  CloseHandle(thread);
}

}  // namespace
