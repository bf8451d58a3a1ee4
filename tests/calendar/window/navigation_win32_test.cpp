// Date steps in the calendar window: what each step invalidates before the paint, the
// refusal boxes at the range's ends, and the Today step with a moved clock.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "calendar/base/app_globals.h"
#include "calendar/base/window_texts.h"
#include "calendar/commands/navigation.h"
#include "family/day_section.h"
#include "family/win32/wide_text.h"
#include "tests/calendar/window/calendar_fixture.h"

using namespace inputtest;

namespace {

// Reads the first part (index 0) of the status bar. SB_GETTEXTW is given no buffer size, so the
// text there has to fit in 127 characters plus the terminator.
std::wstring StatusBarText() {
  wchar_t text[128] = {};
  SendMessageW(StatusBar(), SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
  return text;
}

// 2026-03: day 1 a Sunday; the 7th a Saturday, the 10th a Tuesday, the 31st a Tuesday.
TEST(NavigationWin32, EachStepInvalidatesWhatChanged) {
  // Each row gives a start date, one step and the state it must leave. The weekday column is the
  // header index counted from Sunday as 0, so Saturday the 7th to Sunday the 8th touches header
  // cells 6 and 0.
  struct Case {
    const char* name;
    int year, month, day;
    std::function<void()> step;
    const char* after;
    const wchar_t* status;  // the status bar after the step
    // A function rather than a ready list, so the rectangles are worked out when the loop compares
    // them, after the case's date is arranged and its step has run.
    std::function<std::vector<Rect>()> expected;
  } cases[] = {
      {"Right, Saturday to Sunday", 2026, 3, 7, [] { KeyDown(VK_RIGHT); }, "2026-03-08",
       L"2026年3月8日(日)",
       [] { return std::vector<Rect>{HeaderCellRect(6), HeaderCellRect(0), DayCellRect(7),
                                     DayCellRect(8)}; }},
      {"Left within the week", 2026, 3, 11, [] { KeyDown(VK_LEFT); }, "2026-03-10",
       L"2026年3月10日(火)",
       [] { return std::vector<Rect>{HeaderCellRect(3), HeaderCellRect(2), DayCellRect(11),
                                     DayCellRect(10)}; }},
      {"Down: no header cell", 2026, 3, 10, [] { KeyDown(VK_DOWN); }, "2026-03-17",
       L"2026年3月17日(火)",
       [] { return std::vector<Rect>{DayCellRect(10), DayCellRect(17)}; }},
      {"Up: no header cell", 2026, 3, 10, [] { KeyDown(VK_UP); }, "2026-03-03",
       L"2026年3月3日(火)",
       [] { return std::vector<Rect>{DayCellRect(10), DayCellRect(3)}; }},
      {"Right out of the month", 2026, 3, 31, [] { KeyDown(VK_RIGHT); }, "2026-04-01",
       L"2026年4月1日(水)",
       [] { return std::vector<Rect>{CaptionRect(), HeaderCellRect(2), HeaderCellRect(3),
                                     WholeGridRect()}; }},
      {"Page Down, same weekday", 2026, 3, 10, [] { KeyDown(VK_NEXT); }, "2026-04-10",
       L"2026年4月10日(金)",
       [] { return std::vector<Rect>{CaptionRect(), HeaderCellRect(2), HeaderCellRect(5),
                                     WholeGridRect()}; }},
      {"Page Up", 2026, 3, 31, [] { KeyDown(VK_PRIOR); }, "2026-02-28",
       L"2026年2月28日(土)",
       [] { return std::vector<Rect>{CaptionRect(), HeaderCellRect(2), HeaderCellRect(6),
                                     WholeGridRect()}; }},
      {"next year", 2026, 3, 10,
       [] { mirt::StepSelectedDate(Window(), mirt::StepNextYear); }, "2027-03-10",
       L"2027年3月10日(水)",
       [] { return std::vector<Rect>{CaptionRect(), HeaderCellRect(2), HeaderCellRect(3),
                                     WholeGridRect()}; }},
      // Today (2026-03-10) from another Tuesday of the same month: the caption stays.
      {"Home within the month", 2026, 3, 17, [] { KeyDown(VK_HOME); }, "2026-03-10",
       L"2026年3月10日(火)",
       [] { return std::vector<Rect>{WholeGridRect()}; }},
      {"Home from another month", 2026, 5, 20, [] { KeyDown(VK_HOME); }, "2026-03-10",
       L"2026年3月10日(火)",
       [] { return std::vector<Rect>{CaptionRect(), HeaderCellRect(3), HeaderCellRect(2),
                                     WholeGridRect()}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Arrange(c.year, c.month, c.day);
    // Has to be read between the arrangement and the step: it is the text for the start date,
    // which the later inequality needs to show that the step itself rewrote the bar.
    const std::wstring statusBefore = StatusBarText();
    c.step();
    EXPECT_EQ(SelectedText(), c.after);
    EXPECT_EQ(PublishedText(), c.after);
    // Compares the whole pending region, so an extra rectangle fails as much as a missing one.
    // Down from the 10th to the 17th stays on Tuesday and leaves just the two day cells.
    EXPECT_EQ(UpdateRegionText(), RegionText(c.expected()));
    EXPECT_NE(StatusBarText(), statusBefore);
    EXPECT_EQ(StatusBarText(), c.status);
  }
}

TEST(NavigationWin32, CodesWithoutAStepChangeNothing) {
  Arrange(2026, 3, 10);
  // The date is arranged once for all the codes, so a change made by one code would also show up
  // in the checks of those after it.
  for (int code : {4, 5, 7, 8, 13, 200}) {
    mirt::StepSelectedDate(Window(), code);
    EXPECT_EQ(SelectedText(), "2026-03-10") << code;
    EXPECT_EQ(UpdateRegionText(), "") << code;
  }
}

TEST(NavigationWin32, RangeEndsShowTheirTextAndChangeNothing) {
  // Both texts are named locals because the table rows hold references to them; a temporary in
  // their place would not outlive the row's initialization safely for a later edit of the struct.
  const std::wstring before = L"ｸﾞﾚｺﾞﾘｵ暦が採用されたのは1582年10月15日からです.";
  const std::wstring after = L"計算範囲外です.(西暦9999年まで)";
  struct Case {
    int year, month, day;
    // Each step would land just outside 1582-10-15 to 9999-12-31: Up from October 20th gives the
    // 13th, Page Down from 9999-12-05 gives January 10000.
    std::function<void()> step;
    const std::wstring& text;
  } cases[] = {
      {1582, 10, 15, [] { KeyDown(VK_LEFT); }, before},
      {1582, 10, 20, [] { KeyDown(VK_UP); }, before},
      {1582, 10, 31, [] { KeyDown(VK_PRIOR); }, before},
      {9999, 12, 31, [] { KeyDown(VK_RIGHT); }, after},
      {9999, 12, 5, [] { KeyDown(VK_NEXT); }, after},
      {9999, 6, 1, [] { mirt::StepSelectedDate(Window(), mirt::StepNextYear); }, after},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    Arrange(c.year, c.month, c.day);
    // Taken after the arrangement, so the comparisons below measure the refused step alone.
    const std::string selected = SelectedText();
    const std::string published = PublishedText();
    // The step runs inside the helper because the box is modal: the key press does not return
    // until the box is answered.
    const ModalSeen box = AnswerBox(c.step, IDOK);
    EXPECT_EQ(box.count, 1);
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.owner, Window());
    EXPECT_TRUE(box.stopIcon);
    EXPECT_EQ(SelectedText(), selected);
    EXPECT_EQ(PublishedText(), published);
    EXPECT_EQ(UpdateRegionText(), "");
  }
}

TEST(NavigationWin32, FooterYearButtonAtTheEnd) {
  Arrange(9999, 6, 1);
  const int w = mirt::Globals().clientWidth;
  // Three pixels from the right edge lies in the next-year button, so the mouse path must meet the
  // same limit as the direct step: 9999 plus one is refused.
  const ModalSeen box = AnswerBox([&] { Press({w - 3, FooterY()}); }, IDOK);
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(box.text, L"計算範囲外です.(西暦9999年まで)");
  EXPECT_EQ(SelectedText(), "9999-06-01");
}

TEST(NavigationWin32, TodayAsksOnceWhenTheClockMoved) {
  const std::wstring question = L"日付が変更されました.反映しますか?";
  mirt::DaySection& day = *mirt::Globals().views.day;
  SetClock("2026-03-10");
  // Makes the stored today equal to the clock, the condition under which Home must not ask.
  mirt::SetTodayFromClock(day);

  // The clock has not moved: no question.
  Arrange(2026, 5, 20);
  // The answer given here goes unused, since no box is expected.
  ModalSeen box = AnswerBox([] { KeyDown(VK_HOME); }, IDYES);
  EXPECT_EQ(box.count, 0);
  EXPECT_EQ(SelectedText(), "2026-03-10");

  // Past midnight: No keeps the stored today.
  SetClock("2026-03-11");
  // The previous Home left the selection on March 10th; starting again from May makes the jump
  // visible.
  Arrange(2026, 5, 20);
  box = AnswerBox([] { KeyDown(VK_HOME); }, IDNO);
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(box.text, question);
  EXPECT_EQ(box.caption, L"日付変更");
  EXPECT_EQ(box.owner, Window());
  EXPECT_TRUE(box.questionIcon);
  // After No, Home still steps, but to the stored date and not to the clock's.
  EXPECT_EQ(TodayText(), "2026-03-10");
  EXPECT_EQ(SelectedText(), "2026-03-10");
  EXPECT_EQ(PublishedText(), "2026-03-10");

  // Yes stores and selects the new today, weekday included.
  Arrange(2026, 5, 20);
  // The clock still says the 11th and the stored today the 10th, so the earlier No does not
  // silence the question: the next Home asks again.
  box = AnswerBox([] { KeyDown(VK_HOME); }, IDYES);
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(TodayText(), "2026-03-11");
  // Weekdays count from Sunday as 0, which makes Wednesday the 11th 3.
  EXPECT_EQ(day.today.weekday, 3);
  EXPECT_EQ(SelectedText(), "2026-03-11");
  // Wednesday to Wednesday: no header cell.
  EXPECT_EQ(UpdateRegionText(), RegionText({CaptionRect(), WholeGridRect()}));

  // The date watch with cdt 2 asks the same question.
  const int cdt = mirt::Globals().views.env->cdt;
  // The setting is shared by the whole program, so the old value is put back right after the timer
  // message.
  mirt::Globals().views.env->cdt = 2;
  SetClock("2026-03-12");
  Arrange(2026, 5, 20);
  // Sending the timer message directly runs the date check at once, without waiting for a real
  // timer.
  box = AnswerBox([] { SendMessageW(Window(), WM_TIMER, 1, 0); }, IDYES);
  mirt::Globals().views.env->cdt = cdt;
  EXPECT_EQ(box.count, 1);
  EXPECT_EQ(box.text, question);
  EXPECT_EQ(TodayText(), "2026-03-12");
  EXPECT_EQ(SelectedText(), "2026-03-12");

  // Puts both the clock and the stored today back to March 10th. Other tests press Home and expect
  // that date; a difference between the two would bring up the question there.
  SetClock("2026-03-10");
  mirt::SetTodayFromClock(day);
}

}  // namespace
