// The key table of the calendar window and the footer buttons' step codes.
#include <gtest/gtest.h>

#include "commands/date_steps.h"
#include "view/input_table.h"

namespace mirt {
namespace {

// Key codes are Windows virtual keys. The upper half is dropped before the lookup: 0x10027 becomes
// 0x27, the right arrow, while 0x10000 becomes 0 and matches no key.
TEST(InputTable, KeyPresses) {
  struct Case {
    unsigned long key;
    KeyActionKind kind;
    // Compared only for KEY_STEP rows; the 0 elsewhere is filler.
    int step;
  } cases[] = {
      {0x0D, KEY_OPEN_LIST, 0},          {0x21, KEY_STEP, StepPrevMonth},
      {0x22, KEY_STEP, StepNextMonth},   {0x24, KEY_STEP, StepToday},
      {0x25, KEY_STEP, StepPrevDay},     {0x26, KEY_STEP, StepPrevWeek},
      {0x27, KEY_STEP, StepNextDay},     {0x28, KEY_STEP, StepNextWeek},
      {0x70, KEY_HELP, 0},
      // only the low 16 bits count
      {0x10027, KEY_STEP, StepNextDay},  {0xFFFF0022, KEY_STEP, StepNextMonth},
      // End, Insert, Tab, the menu key, F2, letters: nothing on the press
      {0x23, KEY_NOTHING, 0},            {0x2D, KEY_NOTHING, 0},
      {0x09, KEY_NOTHING, 0},            {0x5D, KEY_NOTHING, 0},
      {0x71, KEY_NOTHING, 0},            {'A', KEY_NOTHING, 0},
      {0x10000, KEY_NOTHING, 0},
  };
  for (const Case& c : cases) {
    // Failures show the key in decimal, so 0x27 appears as 39.
    SCOPED_TRACE(c.key);
    const KeyAction action = KeyDownAction(c.key);
    EXPECT_EQ(action.kind, c.kind);
    if (c.kind == KEY_STEP) {
      EXPECT_EQ(action.stepCode, c.step);
    }
  }
}

// Tab and the menu key act here because their press yields KEY_NOTHING.
TEST(InputTable, KeyReleases) {
  EXPECT_EQ(KeyUpAction(0x09).kind, KEY_DAY_POPUP);
  EXPECT_EQ(KeyUpAction(0x5D).kind, KEY_MENU_KEY);
  // Enter, Right, Home and F1 already acted on the press; acting again here would run them twice
  // per stroke. 0x5E is the menu key's direct neighbour.
  for (unsigned long key : {0x0Dul, 0x27ul, 0x24ul, 0x70ul, 0x5Eul})
    EXPECT_EQ(KeyUpAction(key).kind, KEY_NOTHING) << key;
}

// The month and today buttons give the same codes as Page Up, Page Down and Home.
TEST(InputTable, FooterButtonsStep) {
  EXPECT_EQ(FooterStepCode(FOOTER_PREV_YEAR), StepPrevYear);
  EXPECT_EQ(FooterStepCode(FOOTER_PREV_MONTH), StepPrevMonth);
  EXPECT_EQ(FooterStepCode(FOOTER_TODAY), StepToday);
  EXPECT_EQ(FooterStepCode(FOOTER_NEXT_MONTH), StepNextMonth);
  EXPECT_EQ(FooterStepCode(FOOTER_NEXT_YEAR), StepNextYear);
}

}  // namespace
}  // namespace mirt
