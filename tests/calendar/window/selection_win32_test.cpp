// Selection by mouse and keyboard in the calendar window: presses, drags, releases over
// other months and the weekday band, the footer bar, double clicks, the keys and Tab.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <vector>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/window/input.h"
#include "schedule/month_grid.h"
#include "tests/calendar/window/calendar_fixture.h"
#include "tests/support/keyboard_input.h"

using namespace inputtest;

namespace {

int DayAt(int column, int row) { return mirt::Calendar().grid.cellDay[mirt::CellIndex(column, row)]; }

std::string March(int day) { return "2026-03-" + std::string(day < 10 ? "0" : "") + std::to_string(day); }

// 2026-03 with the week from Sunday: row 0 is 22..28 February, the 1st opens row 1, and
// row 5 ends with 1..4 April.
TEST(SelectionWin32, PressAtTheCellsLastPixelSelectsTheNextColumn) {
  Arrange(2026, 3, 10);
  const int w = mirt::Globals().cellWidth;
  const POINT p{w - 1, CellPoint(0, 2).y};
  Press(p);
  Release(p);
  EXPECT_EQ(SelectedText(), March(DayAt(1, 2)));
  EXPECT_EQ(PublishedText(), March(DayAt(1, 2)));
  EXPECT_EQ(UpdateRegionText(), RegionText({HeaderCellRect(2), HeaderCellRect(1), DayCellRect(10),
                                            DayCellRect(DayAt(1, 2))}));
}

TEST(SelectionWin32, PressOnTheSelectedDayPublishesOnlyWhenNeeded) {
  Arrange(2026, 3, 10);
  const POINT p = CellPoint(2, 2);  // the 10th
  Press(p);
  Release(p);
  EXPECT_EQ(SelectedText(), "2026-03-10");
  EXPECT_EQ(UpdateRegionText(), "");
  // Another process published a different date: the press publishes again, still
  // without a repaint.
  mirt::Globals().views.day->selected.day = 5;
  Press(p);
  Release(p);
  EXPECT_EQ(PublishedText(), "2026-03-10");
  EXPECT_EQ(UpdateRegionText(), "");
}

TEST(SelectionWin32, DragSelectsEachDayPassed) {
  Arrange(2026, 3, 10);
  Press(CellPoint(2, 2));
  EXPECT_TRUE(mirt::Calendar().mouseCaptured);
  EXPECT_EQ(GetCapture(), Window());
  struct Step {
    int column, row, day;
  } steps[] = {{3, 2, 11}, {4, 2, 12}, {4, 3, 19}, {4, 3, 19}};
  int previous = 10;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.day);
    ValidateRect(Window(), nullptr);
    Move(CellPoint(s.column, s.row));
    EXPECT_EQ(SelectedText(), March(s.day));
    EXPECT_EQ(PublishedText(), March(s.day));
    // A move within one cell changes nothing after the first press.
    if (s.day == previous) {
      EXPECT_EQ(UpdateRegionText(), "");
    }
    previous = s.day;
  }
  // Over another month's day the drag selects nothing.
  Move(CellPoint(0, 0));
  EXPECT_EQ(SelectedText(), "2026-03-19");
  Release(CellPoint(4, 3));
  EXPECT_FALSE(mirt::Calendar().mouseCaptured);
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(SelectedText(), "2026-03-19");
}

TEST(SelectionWin32, OtherMonthDayJumpsOnRelease) {
  struct Case {
    int column, row;
    const char* after;
    int weekday;
  } cases[] = {{0, 0, "2026-02-22", 0}, {6, 5, "2026-04-04", 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    Arrange(2026, 3, 10);
    Press(CellPoint(c.column, c.row));
    EXPECT_EQ(SelectedText(), "2026-03-10");
    EXPECT_EQ(UpdateRegionText(), "");
    EXPECT_FALSE(mirt::Calendar().mouseCaptured);
    // The release handler, as the window procedure runs it for the button-up.
    mirt::HandlePointerRelease(Window(), CellPoint(c.column, c.row));
    EXPECT_EQ(SelectedText(), c.after);
    EXPECT_EQ(PublishedText(), c.after);
    EXPECT_EQ(UpdateRegionText(), RegionText({CaptionRect(), HeaderCellRect(2),
                                              HeaderCellRect(c.weekday), WholeGridRect()}));
  }
  // A drag from a day of the month ends over February's 22nd: the button-up jumps.
  Arrange(2026, 3, 10);
  Press(CellPoint(2, 2));
  Move(CellPoint(0, 0));
  EXPECT_EQ(SelectedText(), "2026-03-10");
  Release(CellPoint(0, 0));
  EXPECT_EQ(SelectedText(), "2026-02-22");
  EXPECT_EQ(PublishedText(), "2026-02-22");
}

TEST(SelectionWin32, WeekdayBandPressStaysInTheMonthReleaseMayCross) {
  const int bandY = mirt::Globals().views.style->hdt + 5;
  const int w = mirt::Globals().cellWidth;
  // Tuesday the 10th to Saturday the 14th by a press.
  Arrange(2026, 3, 10);
  Press({6 * w + w / 2, bandY});
  EXPECT_EQ(SelectedText(), "2026-03-14");
  EXPECT_EQ(UpdateRegionText(), RegionText({HeaderCellRect(6), HeaderCellRect(2), DayCellRect(14),
                                            DayCellRect(10)}));
  Release({6 * w + w / 2, bandY});
  EXPECT_EQ(SelectedText(), "2026-03-14");

  // Tuesday the 31st: Saturday lies in April. The press refuses, the release crosses.
  Arrange(2026, 3, 31);
  Press({6 * w + w / 2, bandY});
  EXPECT_EQ(SelectedText(), "2026-03-31");
  EXPECT_EQ(UpdateRegionText(), "");
  EXPECT_TRUE(mirt::Calendar().mouseCaptured);
  Release({6 * w + w / 2, bandY});
  EXPECT_EQ(SelectedText(), "2026-04-04");
  EXPECT_EQ(PublishedText(), "2026-04-04");
  EXPECT_EQ(UpdateRegionText(), RegionText({CaptionRect(), HeaderCellRect(6), HeaderCellRect(2),
                                            WholeGridRect()}));
}

TEST(SelectionWin32, FooterButtonsAndTheirDoubleClicks) {
  mirt::StyleSection& style = *mirt::Globals().views.style;
  const int w = mirt::Globals().clientWidth;
  const int c = mirt::Globals().cellWidth;
  const int y = FooterY();
  struct Case {
    int x;
    const char* press;
    const char* twice;
  } cases[] = {
      {c / 2, "2025-05-20", "2024-05-20"},          // previous year
      {c + 3, "2026-04-20", "2026-03-20"},          // previous month
      {w / 2, "2026-03-10", "2026-03-10"},          // today panel: no second step
      {w - c - 3, "2026-06-20", "2026-07-20"},      // next month
      {w - 3, "2027-05-20", "2028-05-20"},          // next year
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.x);
    Arrange(2026, 5, 20);
    Press({k.x, y});
    EXPECT_FALSE(mirt::Calendar().mouseCaptured);
    EXPECT_EQ(SelectedText(), k.press);
    ValidateRect(Window(), nullptr);
    DoubleClick({k.x, y});
    EXPECT_EQ(SelectedText(), k.twice);
    Release({k.x, y});
  }
  // Without month and year buttons the whole bar is the today panel.
  const int mbt = style.mbt, ybt = style.ybt;
  style.mbt = style.ybt = 0;
  for (int x : {0, c / 2, w / 2, w - 3}) {
    SCOPED_TRACE(x);
    Arrange(2026, 5, 20);
    Press({x, y});
    EXPECT_EQ(SelectedText(), "2026-03-10");
    ValidateRect(Window(), nullptr);
    DoubleClick({x, y});
    EXPECT_EQ(SelectedText(), "2026-03-10");
    EXPECT_EQ(UpdateRegionText(), "");
  }
  // One of the two switches: the buttons beside the today panel are P wide.
  struct Mixed {
    int mbt, ybt, x;
    const char* press;
  } mixed[] = {
      {0, 1, c + 3, "2025-05-20"},      // previous year reaches to P
      {0, 1, w - c - 3, "2027-05-20"},  // next year from W - P
      {1, 0, c / 2, "2026-04-20"},      // previous month from the left edge
      {1, 0, w - 3, "2026-06-20"},      // next month to the right edge
  };
  for (const Mixed& k : mixed) {
    SCOPED_TRACE(std::to_string(k.mbt) + std::to_string(k.ybt) + " " + std::to_string(k.x));
    style.mbt = k.mbt;
    style.ybt = k.ybt;
    Arrange(2026, 5, 20);
    Press({k.x, y});
    EXPECT_EQ(SelectedText(), k.press);
    Release({k.x, y});
  }
  style.mbt = mbt;
  style.ybt = ybt;
}

// The right button selects on its press like the left one and jumps on its release over
// another month's day; the release then opens the day popup at the pointer for that date.
TEST(SelectionWin32, RightClickSelectsThenOpensTheDayPopup) {
  struct Case {
    int column, row;
    const char* afterPress;
    const char* afterRelease;
  } cases[] = {
      {4, 2, "2026-03-12", "2026-03-12"},
      {0, 0, "2026-03-10", "2026-02-22"},  // February's 22nd: nothing until the release
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.afterRelease);
    Arrange(2026, 3, 10);
    const POINT p = CellPoint(c.column, c.row);
    SendMessageW(Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
    EXPECT_EQ(SelectedText(), c.afterPress);
    POINT screen = p;
    ClientToScreen(Window(), &screen);
    const ModalSeen menu = CancelMenu(
        [&] { SendMessageW(Window(), WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y)); });
    EXPECT_EQ(menu.count, 1);
    EXPECT_EQ(menu.menu, mirt::Globals().calendarMenu);
    EXPECT_EQ(menu.rect.left, screen.x);
    EXPECT_EQ(menu.rect.top, screen.y);
    EXPECT_EQ(SelectedText(), c.afterRelease);
    EXPECT_EQ(PublishedText(), c.afterRelease);
    EXPECT_FALSE(mirt::Calendar().mouseCaptured);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(mirt::Calendar().rightButtonUp);
  }
}

TEST(SelectionWin32, TheKeysOfTheTable) {
  struct Case {
    WPARAM key;
    const char* after;
  } cases[] = {
      {VK_LEFT, "2026-05-19"},  {VK_RIGHT, "2026-05-21"}, {VK_UP, "2026-05-13"},
      {VK_DOWN, "2026-05-27"},  {VK_PRIOR, "2026-04-20"}, {VK_NEXT, "2026-06-20"},
      {VK_HOME, "2026-03-10"},
      // only the low 16 bits count
      {0x10000 | VK_RIGHT, "2026-05-21"},
      // End, Tab and the menu key on their press, F2: nothing
      {VK_END, "2026-05-20"},   {VK_TAB, "2026-05-20"},   {VK_APPS, "2026-05-20"},
      {VK_F2, "2026-05-20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Arrange(2026, 5, 20);
    KeyDown(c.key);
    EXPECT_EQ(SelectedText(), c.after);
    if (std::string(c.after) == "2026-05-20") {
      EXPECT_EQ(UpdateRegionText(), "");
    }
  }
}

// What each change leaves on screen after its partial repaint is what a full repaint draws.
TEST(SelectionWin32, PartialRepaintsLeaveNothingStale) {
  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"Right, Saturday to Sunday", [] { KeyDown(VK_RIGHT); }},
      {"Left", [] { KeyDown(VK_LEFT); }},
      {"Down", [] { KeyDown(VK_DOWN); }},
      {"Page Down", [] { KeyDown(VK_NEXT); }},
      {"Home", [] { KeyDown(VK_HOME); }},
      {"press on a day", [] { Press(CellPoint(5, 3)); Release(CellPoint(5, 3)); }},
      {"weekday band", [] {
         const POINT p{mirt::Globals().cellWidth / 2, mirt::Globals().views.style->hdt + 5};
         Press(p);
         Release(p);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange(2026, 3, 7);
    RedrawWindow(Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const std::vector<unsigned> before = CaptureClient();
    c.change();
    const RepaintPair pair = PartialAndFullRepaint();
    EXPECT_NE(pair.full, before);  // the change shows
    size_t differing = 0;
    for (size_t i = 0; i < pair.full.size(); ++i) differing += pair.full[i] != pair.partial[i];
    EXPECT_EQ(differing, 0u);
  }
}

TEST(SelectionWin32, TabShowsTheDayPopupAtTheClientsCorner) {
  Arrange(2026, 3, 10);
  POINT corner{0, 0};
  ClientToScreen(Window(), &corner);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const ModalSeen menu = CancelMenu([] { SendMessageW(Window(), WM_KEYUP, VK_TAB, 0); });
    EXPECT_EQ(menu.count, 1);
    EXPECT_EQ(menu.rect.left, corner.x);
    EXPECT_EQ(menu.rect.top, corner.y);
    EXPECT_EQ(menu.menu, mirt::Globals().calendarMenu);
    EXPECT_EQ(SelectedText(), "2026-03-10");
    EXPECT_FALSE(mirt::Calendar().menuKeyPending);
  }
  // The menu key only announces the context menu that follows.
  SendMessageW(Window(), WM_KEYUP, VK_APPS, 0);
  EXPECT_TRUE(mirt::Calendar().menuKeyPending);
  mirt::Calendar().menuKeyPending = false;
}

// Types the keys and dispatches what reaches this thread until the last modifier is
// up again (two seconds at most).
void TypeAndPump(const std::vector<WORD>& modifiers, WORD key) {
  PressKeys(Window(), modifiers, key);
  bool pressed = false;
  const DWORD end = GetTickCount() + 2000;
  while (static_cast<int>(end - GetTickCount()) > 0) {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
      pressed |= GetKeyState(modifiers.back()) < 0;
    }
    if (pressed && GetKeyState(modifiers.back()) >= 0) return;
    Sleep(10);
  }
}

// Shift+F10 typed as a user types it: the day popup opens on the selected day's cell, as
// the menu key opens it; the selection stays.
TEST(SelectionWin32, ShiftF10ShowsTheDayPopupAtTheSelectedDay) {
  for (int day : {10, 28}) {
    SCOPED_TRACE(day);
    Arrange(2026, 3, day);
    const Rect cell = DayCellRect(day);
    POINT topLeft{cell.left, cell.top}, bottomRight{cell.right, cell.bottom};
    ClientToScreen(Window(), &topLeft);
    ClientToScreen(Window(), &bottomRight);
    const ModalSeen menu = CancelMenu([] { TypeAndPump({VK_SHIFT}, VK_F10); });
    EXPECT_EQ(menu.count, 1);
    EXPECT_EQ(menu.menu, mirt::Globals().calendarMenu);
    EXPECT_GE(menu.rect.left, topLeft.x);
    EXPECT_LT(menu.rect.left, bottomRight.x);
    EXPECT_GE(menu.rect.top, topLeft.y);
    EXPECT_LT(menu.rect.top, bottomRight.y);
    EXPECT_EQ(SelectedText(), March(day));
  }
}

}  // namespace
