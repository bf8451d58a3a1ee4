// The in-process calendar of the paint tests and the capture of its client area.
#include "tests/calendar/drawing/paint_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/window_texts.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "engine/mirtcore.h"
#include "schedule/day_marks.h"
#include "tests/support/arrange_date.h"
#include "tests/support/program_folder.h"

using namespace mirt;

namespace painttest {
namespace {

// Runs one calendar window inside the test process and lets the paint tests set its date, repaint
// it and read its pixels back. The environment starts the window before the first test and closes
// it after the last, so the tests share g_window, g_folder and whatever state an earlier test left
// behind. The usual order in a test is Arrange, Repaint, Capture.
mirt::test::TestFolder g_folder(mirt::test::TemporaryFolder("paint"));
HWND g_window = nullptr;

// The client area w x h, through the frame the window has now.
void SetClientSize(HWND window, int w, int h) {
  RECT outer, inner;
  GetWindowRect(window, &outer);
  GetClientRect(window, &inner);
  const int frameW = (outer.right - outer.left) - inner.right;
  const int frameH = (outer.bottom - outer.top) - inner.bottom;
  SetWindowPos(window, HWND_TOP, 0, 0, w + frameW, h + frameH, SWP_NOACTIVATE);
}

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

class PaintEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    g_folder.Write("Mirt.ini",
                   "[style]\r\nsiz=1\r\ntop=0\r\nmbt=1\r\nybt=1\r\nrok=1\r\nsps=0\r\nfwk=0\r\n"
                   "hdt=22\r\nhwk=20\r\nhbt=16\r\n"
                   "[env]\r\ncdt=0\r\nsav=0\r\ncon=0\r\nmidi=0\r\ncyear=0\r\ncmon=0\r\ncweek=0\r\ncbir=0\r\n");
    g_folder.CopyHolidays();
    g_folder.UseTestClock("2026-05-13");
    const std::string program = g_folder.File("Mirt.exe");
    g_window = StartCalendarInstance(Globals(), CalendarWndProc, SW_SHOWNORMAL, program.c_str());
    ASSERT_NE(g_window, nullptr);
    Pump();
    const StyleSection& style = *Globals().views.style;
    RECT status{};
    GetWindowRect(Globals().statusBar, &status);
    // The footer overlaps the grid's last pixel row, hence the - 1; the 6 * 40 added below then
    // gives six rows of 40 pixels.
    const int below = (status.bottom - status.top) + style.hbt + style.headerHeight - 1;
    SetClientSize(g_window, 7 * 40, below + 6 * 40);
    Pump();
    ASSERT_EQ(Globals().cellWidth, 40);
    ASSERT_EQ(Globals().cellHeight, 40);
  }
  void TearDown() override {
    // TearDown also runs after a failed SetUp, when there may be no window.
    if (g_window != nullptr) SendMessageW(g_window, WM_CLOSE, 0, 0);
  }
};

// Registered during static initialisation, before main runs the tests; googletest takes ownership
// of the object.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new PaintEnvironment);

}  // namespace

HWND Window() { return g_window; }
std::string FixtureDir() { return g_folder.dir; }

void Arrange(int year, int month, int day) {
  // A fatal assertion leaves only this function, so the calling test goes on after a failure.
  ASSERT_TRUE(mirt::test::SelectArrangedDate(year, month, day));
}

void Repaint() {
  RedrawWindow(g_window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  // GDI may batch a thread's drawing calls; the flush completes them before a capture reads the
  // pixels.
  GdiFlush();
}

int Shot::Count(int left, int top, int right, int bottom, COLORREF colour) const {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) n += At(x, y) == colour;
  return n;
}

Shot Capture() {
  Shot shot;
  // Shot adds no data of its own, so assigning the base part fills the whole object.
  static_cast<mirt::test::ClientPixels&>(shot) = mirt::test::CaptureClientPixels(g_window);
  return shot;
}

RECT CellRect(int column, int row) {
  const AppGlobals& g = Globals();
  const int top = g.views.style->headerHeight + row * g.cellHeight;
  return {column * g.cellWidth, top, (column + 1) * g.cellWidth, top + g.cellHeight};
}

}  // namespace painttest
