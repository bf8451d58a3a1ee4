// The in-process calendar of the input tests and the helpers that drive and read it.
#include "tests/calendar/window/calendar_fixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/siblings.h"
#include "calendar/base/window_texts.h"
#include "calendar/list/list_window.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "engine/mirtcore.h"
#include "family/start_date.h"
#include "schedule/day_marks.h"
#include "tests/support/arrange_date.h"
#include "tests/support/client_pixels.h"
#include "tests/support/grid_lookup.h"
#include "tests/support/program_folder.h"

using namespace mirt;

namespace inputtest {

namespace {

// Runs one real calendar window inside the test process and lets the input tests arrange it, drive
// it and read it back. The environment writes the settings, sets the clock and creates the window
// before the first test; the helpers then work on g_window and the calendar's own Globals(). Input
// is sent, not posted, so a handler has finished when its helper returns. A modal box or menu
// holds that call up, so Watch answers it from a second thread. Arrange comes first, then the step
// under test, then the reading of region or pixels.
mirt::test::TestFolder g_folder(mirt::test::TemporaryFolder("input"));
HWND g_window = nullptr;
HHOOK g_hook = nullptr;

// Class names are cut to 15 characters here, which is enough for the short "#32770" but would
// never match a name of 16 or more.
bool IsDialogClass(HWND window, const char* name) {
  char cls[16] = {};
  GetClassNameA(window, cls, sizeof cls);
  return std::strcmp(cls, name) == 0;
}

// Boxes open far from the calendar, so that closing one exposes none of its cells.
LRESULT CALLBACK MoveBoxesAway(int code, WPARAM wParam, LPARAM lParam) {
  const auto* msg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
  // The hook runs after the box has handled the message, so this move overrides a place the box
  // took during WM_INITDIALOG. The message is read only under HC_ACTION.
  if (code == HC_ACTION && msg->message == WM_INITDIALOG && IsDialogClass(msg->hwnd, "#32770"))
    SetWindowPos(msg->hwnd, nullptr, 800, 600, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return CallNextHookEx(g_hook, code, wParam, lParam);
}

class CalendarEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    g_folder.Write("Mirt.ini",
                   "[style]\r\nsiz=1\r\ntop=0\r\nmbt=1\r\nybt=1\r\nrok=1\r\nsps=0\r\nfwk=0\r\n"
                   "hdt=20\r\nhwk=20\r\nhbt=16\r\n"
                   "[env]\r\ncdt=0\r\nsav=0\r\ncon=0\r\nmidi=0\r\n");
    g_folder.CopyHolidays();
    g_folder.UseTestClock("2026-03-10");
    // The settings, holidays and clock must be in place before the calendar starts, and the hook
    // before any box can open. It covers this thread only, the one that runs the tests.
    g_hook = SetWindowsHookExA(WH_CALLWNDPROCRET, MoveBoxesAway, nullptr, GetCurrentThreadId());
    const std::string program = g_folder.File("Mirt.exe");
    g_window = StartCalendarInstance(Globals(), CalendarWndProc, SW_SHOWNORMAL, program.c_str());
    ASSERT_NE(g_window, nullptr);
    SetWindowPos(g_window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    // Messages posted during the start are dispatched here, because the input helpers run no
    // message loop of their own.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    // The geometry helpers multiply by the cell size; with a zero size every expected rectangle
    // would be empty.
    ASSERT_GT(Globals().cellWidth, 0);
    ASSERT_GT(Globals().cellHeight, 0);
  }
  void TearDown() override {
    // SetUp may have stopped half-way, hence the null checks. The window closes while the hook is
    // still installed.
    if (g_window != nullptr) SendMessageW(g_window, WM_CLOSE, 0, 0);
    if (g_hook != nullptr) UnhookWindowsHookEx(g_hook);
  }
};

// The variable exists only to make the call run during static initialisation, before the tests
// start. GoogleTest owns the environment and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CalendarEnvironment);

std::string DateText(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

using mirt::test::FindDay;

LPARAM Packed(POINT p) { return MAKELPARAM(p.x, p.y); }

std::string RegionRects(HRGN region) {
  // The first call asks for the size in bytes, the second fills the buffer. A failure gives an
  // empty text, as does a region without rectangles.
  const DWORD size = GetRegionData(region, 0, nullptr);
  std::vector<char> buffer(size);
  auto* data = reinterpret_cast<RGNDATA*>(buffer.data());
  if (size == 0 || GetRegionData(region, size, data) == 0) return "";
  const auto* rects = reinterpret_cast<const RECT*>(data->Buffer);
  std::string text;
  for (DWORD i = 0; i < data->rdh.nCount; ++i) {
    const RECT& r = rects[i];
    text += "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" +
            std::to_string(r.right) + "," + std::to_string(r.bottom) + ") ";
  }
  return text;
}

// Polls for visible windows of `cls` until `done`; `handle` acts on each new one.
ModalSeen Watch(const char* cls, const std::function<void()>& action,
                const std::function<void(HWND, ModalSeen&)>& handle) {
  ModalSeen seen;
  // Only the watcher writes `seen`, and it is read after join, so the flag is the only value both
  // threads use at once.
  std::atomic<bool> done{false};
  std::thread watcher([&] {
    HWND last = nullptr;
    while (!done) {
      HWND found = FindWindowA(cls, nullptr);
      // `last` keeps a window that stays open from being handled again at the next poll. The
      // handler has to close the window, or `action` never returns.
      if (found != nullptr && found != last && IsWindowVisible(found)) {
        last = found;
        ++seen.count;
        handle(found, seen);
      }
      Sleep(10);
    }
  });
  action();
  done = true;
  watcher.join();
  return seen;
}

}  // namespace

HWND Window() { return g_window; }
HWND StatusBar() { return Globals().statusBar; }

void SetClock(const char* date) { g_folder.SetClock(date); }

void Arrange(int year, int month, int day) {
  ASSERT_TRUE(mirt::test::SelectArrangedDate(year, month, day));
  BuildStatusText();
  SetStatusBarText();
  ShowListWindow(0);
  // Comes last, so that whatever the calls above invalidated is dropped from the update region.
  ValidateRect(g_window, nullptr);
}

std::string SelectedText() {
  DateRecord d;
  GetSelectedDate(&d);
  return DateText(d.year, d.month, d.day);
}

std::string PublishedText() {
  const DateRecord& d = Globals().views.day->selected;
  return DateText(d.year, d.month, d.day);
}

std::string TodayText() {
  const DateRecord& d = Globals().views.day->today;
  return DateText(d.year, d.month, d.day);
}

std::string UpdateRegionText() {
  // GetUpdateRgn fills an existing region, so an empty one is made first. FALSE keeps the query
  // from erasing the background.
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  GetUpdateRgn(g_window, region, FALSE);
  std::string text = RegionRects(region);
  DeleteObject(region);
  return text;
}

std::string RegionText(const std::vector<Rect>& rects) {
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  for (const Rect& r : rects) {
    HRGN part = CreateRectRgn(r.left, r.top, r.right, r.bottom);
    // Overlaps merge: with a header of 40 and cells 30 high, stacked day cells span 40-71 and
    // 70-101 and print as one rectangle, 40-101.
    CombineRgn(region, region, part, RGN_OR);
    DeleteObject(part);
  }
  std::string text = RegionRects(region);
  DeleteObject(region);
  return text;
}

Rect DayCellRect(int day) {
  int column = 0, row = 0;
  EXPECT_TRUE(FindDay(day, &column, &row)) << day;
  const AppGlobals& g = Globals();
  const int top = g.views.style->headerHeight + row * g.cellHeight;
  return {column * g.cellWidth, top, (column + 1) * g.cellWidth, top + g.cellHeight + 1};
}

Rect HeaderCellRect(int weekday) {
  const AppGlobals& g = Globals();
  // With sps set the week is shifted by one: weekday 0 goes to column 6 and weekday 1 to column 0.
  const int column = g.views.style->sps ? (weekday + 6) % 7 : weekday;
  return {column * g.cellWidth, g.views.style->hdt, (column + 1) * g.cellWidth,
          g.views.style->headerHeight};
}

Rect CaptionRect() { return {0, 0, Globals().clientWidth, Globals().views.style->hdt}; }

Rect WholeGridRect() {
  const AppGlobals& g = Globals();
  const int top = g.views.style->headerHeight;
  return {0, top, g.clientWidth, top + 6 * g.cellHeight};
}

POINT CellPoint(int column, int row) {
  const AppGlobals& g = Globals();
  return {column * g.cellWidth + g.cellWidth / 2,
          g.views.style->headerHeight + row * g.cellHeight + g.cellHeight / 2};
}

int FooterY() {
  const AppGlobals& g = Globals();
  return g.views.style->headerHeight + 6 * g.cellHeight + g.views.style->hbt / 2;
}

std::vector<unsigned> CaptureClient() {
  const mirt::test::ClientPixels shot = mirt::test::CaptureClientPixels(g_window);
  return std::vector<unsigned>(shot.pixels.begin(), shot.pixels.end());
}

RepaintPair PartialAndFullRepaint() {
  RepaintPair pair;
  // Paints only the invalid part. It must run before the full redraw, which would hide anything
  // the step forgot to invalidate.
  UpdateWindow(g_window);
  pair.partial = CaptureClient();
  RedrawWindow(g_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  pair.full = CaptureClient();
  return pair;
}

void Press(POINT p) { SendMessageW(g_window, WM_LBUTTONDOWN, MK_LBUTTON, Packed(p)); }
void Move(POINT p) { SendMessageW(g_window, WM_MOUSEMOVE, MK_LBUTTON, Packed(p)); }
void Release(POINT p) { SendMessageW(g_window, WM_LBUTTONUP, 0, Packed(p)); }
void DoubleClick(POINT p) { SendMessageW(g_window, WM_LBUTTONDBLCLK, MK_LBUTTON, Packed(p)); }
void KeyDown(WPARAM key) { SendMessageW(g_window, WM_KEYDOWN, key, 1); }

ModalSeen AnswerBox(const std::function<void()>& action, int button) {
  return Watch("#32770", action, [button](HWND box, ModalSeen& seen) {
    wchar_t text[256] = {};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    seen.text = text;
    GetWindowTextW(box, text, 256);
    seen.caption = text;
    seen.owner = GetWindow(box, GW_OWNER);
    const HICON icon = reinterpret_cast<HICON>(
        SendDlgItemMessageW(box, 0x0440, STM_GETICON, 0, 0));
    // LoadIconA returns shared handles for the system icons, so comparing handles identifies the
    // icon.
    seen.stopIcon = icon != nullptr && icon == LoadIconA(nullptr, IDI_HAND);
    seen.questionIcon = icon != nullptr && icon == LoadIconA(nullptr, IDI_QUESTION);
    // The click ends the box, so everything is read before it.
    SendMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0);
  });
}

ModalSeen CancelMenu(const std::function<void()>& action) {
  return Watch("#32768", action, [](HWND menu, ModalSeen& seen) {
    GetWindowRect(menu, &seen.rect);
    seen.menu = reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0));
    // Posted, so that the menu's own message loop picks up the Escape key after the rectangle and
    // handle have been read.
    PostMessageW(menu, WM_KEYDOWN, VK_ESCAPE, 0);
  });
}

}  // namespace inputtest
