// The engine half of a date step: what moved, what it tells the window to repaint, and
// the refusals at 1582-10-15 and 9999-12-31.
#include <gtest/gtest.h>

#include <string>

#include "commands/date_steps.h"
#include "engine/mirtcore.h"

namespace mirt {
namespace {

// A refused date fails the ASSERT, which returns from this helper alone. The test is marked
// failed, but its caller runs on with the earlier selection.
void Select(int year, int month, int day) {
  DateRecord date{day, month, year, 0, 0, 0};
  ASSERT_EQ(SetSelectedDate(&date), 1);
}

// Month and day are not padded, so the expected texts read "2026-3-8" and not "2026-03-08".
std::string SelectedText() {
  DateRecord d;
  GetSelectedDate(&d);
  return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day);
}

TEST(DateSteps, Outcomes) {
  struct Case {
    int year, month, day, code;
    StepOutcomeKind kind;
    const char* after;
    // Day numbers are compared for STEP_WITHIN_MONTH rows alone, so the zeros in the other rows
    // carry no expectation. Weekdays count from Sunday = 0 and are compared in each row.
    int newDay, oldDay, newWeekday, oldWeekday;
  } cases[] = {
      // 2026-03-07 is a Saturday: to Sunday the 8th, both weekdays change
      {2026, 3, 7, StepNextDay, STEP_WITHIN_MONTH, "2026-3-8", 8, 7, 0, 6},
      {2026, 3, 8, StepPrevDay, STEP_WITHIN_MONTH, "2026-3-7", 7, 8, 6, 0},
      // week steps report no weekday change
      {2026, 3, 10, StepNextWeek, STEP_WITHIN_MONTH, "2026-3-17", 17, 10, 0, 0},
      {2026, 3, 10, StepPrevWeek, STEP_WITHIN_MONTH, "2026-3-3", 3, 10, 0, 0},
      // leaving the month
      {2026, 3, 1, StepPrevDay, STEP_MONTH_CHANGED, "2026-2-28", 0, 0, 6, 0},
      {2026, 3, 31, StepNextDay, STEP_MONTH_CHANGED, "2026-4-1", 0, 0, 3, 2},
      {2026, 3, 25, StepNextWeek, STEP_MONTH_CHANGED, "2026-4-1", 0, 0, 3, 3},
      {2026, 3, 31, StepNextMonth, STEP_MONTH_CHANGED, "2026-4-30", 0, 0, 4, 2},
      {2026, 3, 31, StepPrevMonth, STEP_MONTH_CHANGED, "2026-2-28", 0, 0, 6, 2},
      {2028, 2, 29, StepNextYear, STEP_MONTH_CHANGED, "2029-2-28", 0, 0, 3, 2},
      {2028, 2, 29, StepPrevYear, STEP_MONTH_CHANGED, "2027-2-28", 0, 0, 0, 2},
      // only the low 16 bits count
      {2026, 3, 10, 0x10001, STEP_WITHIN_MONTH, "2026-3-11", 11, 10, 3, 2},
      // Today moves nothing by itself
      {2026, 3, 10, StepToday, STEP_TODAY, "2026-3-10", 0, 0, 0, 2},
  };
  // Some rows cut the day to the length of the new month: 31 March plus a month gives 30 April,
  // and 29 February 2028 plus a year gives 28 February 2029.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day) + " code " + std::to_string(c.code));
    Select(c.year, c.month, c.day);
    const StepOutcome out = MoveSelectedDate(c.code);
    EXPECT_EQ(out.kind, c.kind);
    EXPECT_EQ(SelectedText(), c.after);
    EXPECT_EQ(out.newWeekday, c.newWeekday);
    EXPECT_EQ(out.oldWeekday, c.oldWeekday);
    if (c.kind == STEP_WITHIN_MONTH) {
      EXPECT_EQ(out.newDay, c.newDay);
      EXPECT_EQ(out.oldDay, c.oldDay);
    }
  }
}

// The target date decides, not the start: 20 October 1582 less a week would be the 13th, before
// the first day of the range. A step is refused whole, not shortened to the limit. Text 930
// belongs to the lower end and 931 to the upper.
TEST(DateSteps, RangeEndsRefuseAndKeepTheDate) {
  struct Case {
    int year, month, day, code, text;
  } cases[] = {
      {1582, 10, 15, StepPrevDay, 930},  {1582, 10, 20, StepPrevWeek, 930},
      {1582, 10, 31, StepPrevMonth, 930}, {1583, 3, 1, StepPrevYear, 930},
      {9999, 12, 31, StepNextDay, 931},  {9999, 12, 28, StepNextWeek, 931},
      {9999, 12, 1, StepNextMonth, 931}, {9999, 1, 1, StepNextYear, 931},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day) + " code " + std::to_string(c.code));
    Select(c.year, c.month, c.day);
    // Taken after Select, so the last check shows that the refused step left the engine's date
    // alone.
    const std::string before = SelectedText();
    const StepOutcome out = MoveSelectedDate(c.code);
    EXPECT_EQ(out.kind, STEP_REFUSED);
    EXPECT_EQ(out.refusalText, c.text);
    EXPECT_EQ(SelectedText(), before);
  }
}

TEST(DateSteps, CodesWithoutAStepDoNothing) {
  // One Select serves the whole loop, because each code must leave the date where it was.
  Select(2026, 3, 10);
  // With the low 16 bits deciding, -1 and 0xFFFF are the same code.
  for (int code : {4, 5, 7, 8, 13, 14, 100, 0xFFFF, -1}) {
    EXPECT_EQ(MoveSelectedDate(code).kind, STEP_IGNORED) << code;
    EXPECT_EQ(SelectedText(), "2026-3-10");
  }
}

}  // namespace
}  // namespace mirt
