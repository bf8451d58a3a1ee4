// The engine half of a date step: the table of checks, moves and refusal texts.
#include "commands/date_steps.h"

#include "engine/mirtcore.h"

namespace mirt {

namespace {

struct StepRule {
  int code;
  int (*check)(void);       // null for month, year and Today steps
  int (*moveDay)(int);      // day and week moves, handed the check's answer
  int (*moveMonth)(void);   // month and year moves
  int refusalText;
  int oldDayOffset;         // the old day relative to the new one
  bool dayStep;             // the weekday changes along
};

constexpr StepRule kRules[] = {
    {StepPrevDay, CheckPrevDayLeavesMonth, MovePrevDay, nullptr, IDS_BEFORE_GREGORIAN, 1, true},
    {StepNextDay, CheckNextDayLeavesMonth, MoveNextDay, nullptr, IDS_AFTER_9999, -1, true},
    {StepPrevMonth, nullptr, nullptr, MovePrevMonth, IDS_BEFORE_GREGORIAN, 0, false},
    {StepNextMonth, nullptr, nullptr, MoveNextMonth, IDS_AFTER_9999, 0, false},
    {StepToday, nullptr, nullptr, nullptr, 0, 0, false},
    {StepPrevWeek, CheckPrevWeekLeavesMonth, MovePrevWeek, nullptr, IDS_BEFORE_GREGORIAN, 7, false},
    {StepNextWeek, CheckNextWeekLeavesMonth, MoveNextWeek, nullptr, IDS_AFTER_9999, -7, false},
    {StepPrevYear, nullptr, nullptr, MovePrevYear, IDS_BEFORE_GREGORIAN, 0, false},
    {StepNextYear, nullptr, nullptr, MoveNextYear, IDS_AFTER_9999, 0, false},
};

const StepRule* RuleOf(int code) {
  for (const StepRule& rule : kRules)
    if (rule.code == code) return &rule;
  return nullptr;
}

StepOutcome Refused(int text) {
  StepOutcome out;
  out.kind = STEP_REFUSED;
  out.refusalText = text;
  return out;
}

}  // namespace

StepOutcome MoveSelectedDate(int code) {
  StepOutcome out;
  const StepRule* rule = RuleOf(code & 0xFFFF);
  if (rule == nullptr) return out;
  out.oldWeekday = GetSelectedWeekday();
  if (rule->code == StepToday) {
    out.kind = STEP_TODAY;
    return out;
  }
  if (rule->moveMonth != nullptr) {
    if (rule->moveMonth() == 0) return Refused(rule->refusalText);
    out.kind = STEP_MONTH_CHANGED;
    out.newWeekday = GetSelectedWeekday();
    return out;
  }
  const int leavesMonth = rule->check();
  const int day = rule->moveDay(leavesMonth);
  if (day == 0) return Refused(rule->refusalText);
  out.newWeekday = GetSelectedWeekday();
  if (leavesMonth) {
    out.kind = STEP_MONTH_CHANGED;
    return out;
  }
  out.kind = STEP_WITHIN_MONTH;
  out.newDay = day;
  out.oldDay = day + rule->oldDayOffset;
  if (!rule->dayStep) out.newWeekday = out.oldWeekday = 0;
  return out;
}

}  // namespace mirt
