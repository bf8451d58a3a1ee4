// The day tooltip of the calendar window: the pointer over three cells shows three texts,
// read back from the tooltip window; none with the switch off or outside the days; after a
// month change the cell's new day; the tip clear of its day and the days after it, and the
// pointer moved by the system onto the tip still reaching the day under it.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/window/calendar_wndproc.h"
#include "family/win32/family_messages.h"
#include "schedule/file_names.h"
#include "tests/calendar/window/calendar_fixture.h"
#include "tests/support/grid_lookup.h"
#include "view/layout.h"

using namespace mirt;

namespace inputtest {
namespace {

BOOL CALLBACK FindTip(HWND window, LPARAM found) {
  char cls[32] = {};
  GetClassNameA(window, cls, sizeof cls);
  if (std::string(cls) == TOOLTIPS_CLASSA && GetWindow(window, GW_OWNER) == Window()) {
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
  }
  return TRUE;
}

// The calendar's tooltip among its thread's windows, null before the first one.
HWND TipWindow() {
  HWND found = nullptr;
  EnumThreadWindows(GetCurrentThreadId(), FindTip, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The text the tooltip shows, "" when none is shown.
std::wstring ShownTip() {
  HWND tip = TipWindow();
  if (tip == nullptr || !IsWindowVisible(tip)) return L"";
  wchar_t text[1024] = L"";
  TTTOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.hwnd = Window();
  tool.uId = reinterpret_cast<UINT_PTR>(Window());
  tool.lpszText = text;
  SendMessageW(tip, TTM_GETTEXTW, 1024, reinterpret_cast<LPARAM>(&tool));
  return text;
}

std::string Utf8(const std::wstring& text) {
  std::string out(text.size() * 3 + 1, '\0');
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(),
                                    static_cast<int>(out.size()), nullptr, nullptr);
  out.resize(n > 0 ? n - 1 : 0);
  return out;
}

// What the pointer's arrival posted (a leave when it is not over the window, say).
void HandlePending() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

// The pointer put at a client point, as a user moves the mouse there without a button.
void PointAt(POINT p) {
  POINT screen = p;
  ClientToScreen(Window(), &screen);
  SetCursorPos(screen.x, screen.y);
  SendMessageW(Window(), WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
  HandlePending();
}

// The pointer over the cell of a day of the month shown.
void Hover(int day) {
  int column = 0, row = 0;
  ASSERT_TRUE(mirt::test::FindDay(day, &column, &row)) << day;
  PointAt(CellPoint(column, row));
}

void Leave() { SendMessageW(Window(), WM_MOUSELEAVE, 0, 0); }

// The pointer moved by the system to a screen point: the move goes to whatever window is
// under it there, as the mouse's own moves do.
void MovePointer(POINT screen) {
  SetCursorPos(screen.x - 1, screen.y);
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dx = 1;
  input.mi.dwFlags = MOUSEEVENTF_MOVE;
  SendInput(1, &input, sizeof input);
  for (int i = 0; i < 30; ++i) {
    Sleep(10);
    HandlePending();
  }
}

POINT ScreenOf(POINT client) {
  ClientToScreen(Window(), &client);
  return client;
}

RECT TipRect() {
  RECT r{};
  GetWindowRect(TipWindow(), &r);
  return r;
}

// The screen rectangle of a grid cell.
RECT CellScreenRect(int column, int row) {
  const AppGlobals& g = Globals();
  const POINT corner = ScreenOf({column * g.cellWidth, g.views.style->headerHeight + row * g.cellHeight});
  return {corner.x, corner.y, corner.x + g.cellWidth, corner.y + g.cellHeight};
}

// "2026年M月D日" of the cell under a screen point in the grid of March 2026, "" for none;
// the column and row as the calendar's pointer rules find them.
std::string GridDayAt(POINT screen) {
  const AppGlobals& g = Globals();
  POINT p = screen;
  ScreenToClient(Window(), &p);
  if (p.x < 0 || p.y < 0) return "";
  const int column = mirt::PointerColumn(p.x, g.cellWidth);
  const int row = mirt::PointerRow(p.y, g.cellHeight, *g.views.style);
  if (column < 0 || column >= 7 || row < 0 || row >= 6) return "";
  const int cell = mirt::Calendar().grid.cellDay[mirt::CellIndex(column, row)];
  const int month = !mirt::IsOtherMonthCell(cell) ? 3 : row < 2 ? 2 : 4;
  return "2026年" + std::to_string(month) + "月" + std::to_string(mirt::CellDayOfMonth(cell)) + "日";
}

// A schedule of the one-off file of March 2026, removed again at the end.
struct MarchSchedules {
  MarchSchedules() {
    path = FamilyFileName(*Globals().views.path, FAMILY_ONE_OFF, 2026, 3);
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fputs(":17\r\n\x89\xEF\x8B\x63\r\n", file);  // 会議
    std::fclose(file);
  }
  ~MarchSchedules() { std::remove(path.c_str()); }
  std::string path;
};

class DayTipWin32 : public ::testing::Test {
 protected:
  void SetUp() override {
    Globals().views.env->tip = 1;
    Leave();
    Arrange(2026, 3, 10);
  }
  void TearDown() override {
    // The pointer goes to the screen's corner, away from every window other tests open.
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
    Leave();
    HandlePending();
    Globals().views.env->tip = 1;
  }
};

TEST_F(DayTipWin32, ThreeCellsShowTheirDays) {
  MarchSchedules schedules;
  struct Case {
    int day;
    const wchar_t* text;
  };
  const Case cases[] = {
      {20, L"2026年3月20日(金) 令和8年\r\n春分の日\r\n六曜：先負\r\n旧暦：2月2日\r\n"
           L"節気：春分\r\n月齢：1.1\r\n干支：癸巳"},
      {3, L"2026年3月3日(火) 令和8年\r\n六曜：先負\r\n旧暦：1月15日\r\n月齢：13.6 満月\r\n"
          L"干支：丙子"},
      {17, L"2026年3月17日(火) 令和8年\r\n六曜：大安\r\n旧暦：1月29日\r\n雑節：彼岸入り\r\n"
           L"月齢：27.6\r\n干支：庚寅\r\n会議"},
  };
  for (const Case& c : cases) {
    Hover(c.day);
    EXPECT_EQ(Utf8(ShownTip()), Utf8(c.text)) << c.day;
  }
  // The weekday band and the footer hold no day; leaving the window hides the tip too.
  PointAt({CellPoint(0, 0).x, Globals().views.style->hdt + 2});
  EXPECT_EQ(ShownTip(), L"");
  Hover(3);
  EXPECT_NE(ShownTip(), L"");
  PointAt({CellPoint(3, 0).x, FooterY()});
  EXPECT_EQ(ShownTip(), L"");
  Hover(4);
  EXPECT_NE(ShownTip(), L"");
  Leave();
  EXPECT_EQ(ShownTip(), L"");
  Hover(4);  // back into the same cell
  EXPECT_EQ(Utf8(ShownTip()).rfind("2026年3月4日(水)", 0), 0u);
}

TEST_F(DayTipWin32, OffShowsNoneAndTurningItOffHidesAShownTip) {
  Hover(20);
  ASSERT_NE(ShownTip(), L"");
  // The customiser's change arrives as the section's byte and a reload.
  Globals().views.env->tip = 0;
  SendMessageW(Window(), WM_CALENDAR_RELOAD, 0, 0);
  EXPECT_EQ(ShownTip(), L"");
  for (int day : {3, 17, 20}) {
    Hover(day);
    EXPECT_EQ(ShownTip(), L"") << day;
  }
  Globals().views.env->tip = 1;
  Hover(3);
  EXPECT_NE(ShownTip(), L"");
}

TEST_F(DayTipWin32, AfterAMonthChangeTheCellShowsItsNewDay) {
  Hover(20);  // column 5, row 3 in March 2026
  ASSERT_EQ(Utf8(ShownTip()).rfind("2026年3月20日(金)", 0), 0u);
  KeyDown(VK_NEXT);  // April 2026: the same cell holds the 24th
  EXPECT_EQ(Utf8(ShownTip()), Utf8(L"2026年4月24日(金) 令和8年\r\n六曜：仏滅\r\n旧暦：3月8日\r\n"
                                   L"月齢：6.6 上弦\r\n干支：戊辰"));
  // A press hides it; a step back by key leaves it hidden.
  const POINT p = CellPoint(5, 3);
  Press(p);
  Release(p);
  EXPECT_EQ(ShownTip(), L"");
  KeyDown(VK_PRIOR);
  EXPECT_EQ(ShownTip(), L"");
}

TEST_F(DayTipWin32, TheTipCoversNeitherItsDayNorTheDaysAfterIt) {
  // The calendar stands at the screen's top left: the first week's tips go beside it, the
  // later weeks' above their cells.
  for (int day : {3, 7, 18, 25, 31}) {
    SCOPED_TRACE(day);
    int column = 0, row = 0;
    ASSERT_TRUE(mirt::test::FindDay(day, &column, &row));
    MovePointer(ScreenOf(CellPoint(column, row)));
    ASSERT_EQ(Utf8(ShownTip()).rfind("2026年3月" + std::to_string(day) + "日", 0), 0u);
    const RECT tip = TipRect();
    for (int later = day; later <= 31; ++later) {
      ASSERT_TRUE(mirt::test::FindDay(later, &column, &row));
      const RECT cell = CellScreenRect(column, row);
      RECT overlap{};
      EXPECT_FALSE(IntersectRect(&overlap, &tip, &cell)) << "covers the " << later << "th";
    }
  }
}

TEST_F(DayTipWin32, APointerMovedOntoTheTipShowsTheDayUnderIt) {
  struct Case {
    int day;  // hovered first; then the pointer goes to the middle of its tip
  } cases[] = {{25}, {18}, {4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    int column = 0, row = 0;
    ASSERT_TRUE(mirt::test::FindDay(c.day, &column, &row));
    MovePointer(ScreenOf(CellPoint(column, row)));
    ASSERT_EQ(Utf8(ShownTip()).rfind("2026年3月" + std::to_string(c.day) + "日", 0), 0u);
    const RECT tip = TipRect();
    const POINT middle{(tip.left + tip.right) / 2, (tip.top + tip.bottom) / 2};
    // One quick move from the cell straight onto the tip, as a hand flicks the mouse.
    MovePointer(middle);
    EXPECT_NE(WindowFromPoint(middle), TipWindow());
    const std::string under = GridDayAt(middle);
    if (under.empty())
      EXPECT_EQ(ShownTip(), L"") << "no day under the pointer";
    else
      EXPECT_EQ(Utf8(ShownTip()).rfind(under + "(", 0), 0u) << under << " / " << Utf8(ShownTip());
    MovePointer(ScreenOf({CellPoint(0, 0).x, Globals().views.style->hdt + 2}));
  }
}

}  // namespace
}  // namespace inputtest
