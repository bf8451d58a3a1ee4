// The jump dialog's field rules and its OK checks, through the engine.
#include <gtest/gtest.h>

#include "commands/jump_rules.h"
#include "resources/dialog_ids.h"

namespace mirt {
namespace {

// Codes 0, 1 and 4 start in the era, 2 and 3 in the Western calendar. Codes outside 0 to 4 give
// Nothing.
TEST(JumpRules, StartsInTheSelectedEraOrTheWesternCalendarByYearCode) {
  EXPECT_EQ(JumpStartFor(0), JumpStart::SelectedEra);
  EXPECT_EQ(JumpStartFor(1), JumpStart::SelectedEra);
  EXPECT_EQ(JumpStartFor(4), JumpStart::SelectedEra);
  EXPECT_EQ(JumpStartFor(2), JumpStart::Western);
  EXPECT_EQ(JumpStartFor(3), JumpStart::Western);
  EXPECT_EQ(JumpStartFor(5), JumpStart::Nothing);
  EXPECT_EQ(JumpStartFor(-1), JumpStart::Nothing);
}

// The year is clamped to the calendar's range, not translated: 1997 under Heisei becomes 31, the
// era's last year, and not 9. The indexes -1 and 7 fall back to the Western limits.
TEST(JumpRules, CalendarListFitsTheYearWithoutConverting) {
  EXPECT_EQ(FitYearToCalendar(1997, ERA_HEISEI), 31);
  EXPECT_EQ(FitYearToCalendar(9, ERA_HEISEI), 9);
  EXPECT_EQ(FitYearToCalendar(9, ERA_WESTERN), 1582);
  EXPECT_EQ(FitYearToCalendar(9, -1), 1582);
  EXPECT_EQ(FitYearToCalendar(2024, ERA_WESTERN), 2024);
  EXPECT_EQ(CalendarYearRange(ERA_WESTERN).low, 1582);
  EXPECT_EQ(CalendarYearRange(-1).high, 9999);
  EXPECT_EQ(CalendarYearRange(ERA_MEIJI).low, 1);
  EXPECT_EQ(CalendarYearRange(ERA_MEIJI).high, 45);
  EXPECT_EQ(CalendarYearRange(7).low, 1582);
}

// The text is cut to the field's width before it is read: "19975" keeps four characters and
// "-2000000" keeps six, giving -20000. Leading spaces and a plus sign are accepted, and text
// without a leading number counts as 0.
TEST(JumpRules, FieldsCountTheirLeadingCharactersOnly) {
  EXPECT_EQ(ReadFieldNumber("19975", kYearFieldChars), 1997);
  EXPECT_EQ(ReadFieldNumber("-20000", kOffsetFieldChars), -20000);
  EXPECT_EQ(ReadFieldNumber("-2000000", kOffsetFieldChars), -20000);
  EXPECT_EQ(ReadFieldNumber("  +12", kOffsetFieldChars), 12);
  EXPECT_EQ(ReadFieldNumber("", kYearFieldChars), 0);
  EXPECT_EQ(ReadFieldNumber("x1", kYearFieldChars), 0);
}

// Message 0 marks a month or day that does not exist, told by the focus alone. A real date before
// 15 October 1582 gives 930 and focuses the part that is too low. An offset that leaves the range
// gives 932 below and 931 above. Reiwa 9999 is 12017 in Western years, hence 931 with no offset at
// all.
TEST(JumpRules, OkChecksTheTypedDateThenTheDateMovedByTheOffset) {
  struct Case {
    int year, calendar, month, day, offset;
    bool accepted;
    int message, focus;
    int y, m, d;
  } cases[] = {
      {1582, 0, 10, 14, 0, false, 930, IDC_JUMP_DAY, 0, 0, 0},
      {1582, 0, 9, 15, 0, false, 930, IDC_JUMP_MONTH, 0, 0, 0},
      {1581, 0, 10, 15, 0, false, 930, IDC_JUMP_YEAR, 0, 0, 0},
      {1997, 0, 13, 1, 0, false, 0, IDC_JUMP_MONTH, 0, 0, 0},
      {1997, 0, 4, 31, 0, false, 0, IDC_JUMP_DAY, 0, 0, 0},
      {1997, 0, 0, 0, 0, false, 0, IDC_JUMP_MONTH, 0, 0, 0},
      {9999, 0, 12, 31, 1, false, 931, IDC_JUMP_OFFSET, 0, 0, 0},
      {1582, 0, 10, 15, -1, false, 932, IDC_JUMP_OFFSET, 0, 0, 0},
      // An era year past 9999 in the Western calendar passes the first check only.
      {9999, ERA_REIWA, 1, 1, 0, false, 931, IDC_JUMP_OFFSET, 0, 0, 0},
      {1997, 0, 5, 3, 100, true, 0, 0, 1997, 8, 11},
      {2000, 0, 1, 1, -20000, true, 0, 0, 1945, 3, 30},
      {9, ERA_HEISEI, 4, 30, 0, true, 0, 0, 1997, 4, 30},
      {64, ERA_SHOWA, 1, 8, 0, true, 0, 0, 1989, 1, 8},
      {9999, 0, 12, 31, 0, true, 0, 0, 9999, 12, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "/" << c.month << "/" << c.day << " + " << c.offset);
    // For 3 May 1997 plus 100, 28 days reach 31 May, 58 the end of June, 89 the end of July, and
    // 11 more give 11 August.
    const JumpOutcome out = EvaluateJump(c.year, c.calendar, c.month, c.day, c.offset);
    EXPECT_EQ(out.accepted, c.accepted);
    EXPECT_EQ(out.messageId, c.message);
    EXPECT_EQ(out.focusField, c.focus);
    // Refused rows hold zeros for the date, so it is compared for accepted ones alone.
    if (c.accepted) {
      EXPECT_EQ(out.year, c.y);
      EXPECT_EQ(out.month, c.m);
      EXPECT_EQ(out.day, c.d);
    }
  }
}

}  // namespace
}  // namespace mirt
