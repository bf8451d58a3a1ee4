// The key and footer-button tables of the calendar window.
#include "view/input_table.h"

#include "commands/date_steps.h"

namespace mirt {

// Translates virtual-key codes and footer buttons into requests for the calendar, without carrying
// them out. Presses are looked up in a constant table and releases are compared directly; an
// unmatched key yields the default KEY_NOTHING. Cursor keys and footer buttons share one set of
// step codes.
KeyAction KeyDownAction(unsigned long key) {
  struct Entry {
    unsigned key;
    KeyAction action;
  };
  static constexpr Entry kTable[] = {
      {KEY_RETURN, {KEY_OPEN_LIST, 0}},    {KEY_PRIOR, {KEY_STEP, StepPrevMonth}},
      {KEY_NEXT, {KEY_STEP, StepNextMonth}}, {KEY_HOME, {KEY_STEP, StepToday}},
      {KEY_LEFT, {KEY_STEP, StepPrevDay}},  {KEY_UP, {KEY_STEP, StepPrevWeek}},
      {KEY_RIGHT, {KEY_STEP, StepNextDay}}, {KEY_DOWN, {KEY_STEP, StepNextWeek}},
      {KEY_F1, {KEY_HELP, 0}},
  };
  const unsigned code = static_cast<unsigned>(key & 0xFFFF);
  for (const Entry& e : kTable)
    if (e.key == code) return e.action;
  return {};
}

KeyAction KeyUpAction(unsigned long key) {
  const unsigned code = static_cast<unsigned>(key & 0xFFFF);
  if (code == KEY_TAB) return {KEY_DAY_POPUP, 0};
  if (code == KEY_APPS) return {KEY_MENU_KEY, 0};
  return {};
}

int FooterStepCode(FooterAction action) {
  switch (action) {
    case FOOTER_PREV_YEAR: return StepPrevYear;
    case FOOTER_PREV_MONTH: return StepPrevMonth;
    case FOOTER_NEXT_MONTH: return StepNextMonth;
    case FOOTER_NEXT_YEAR: return StepNextYear;
    // Breaking out to the final return, with no default case, gives a value outside the
    // enumeration the step to today as well.
    case FOOTER_TODAY: break;
  }
  return StepToday;
}

}  // namespace mirt
