// The jump dialog's field rules and its two date checks.
#include "commands/jump_rules.h"

#include <algorithm>
#include <string>

#include "engine/base/profile.h"
#include "resources/dialog_ids.h"
#include "resources/resource_ids.h"

namespace mirt {

namespace {

// Works out where the jump dialog starts, which years each calendar allows, and whether the typed
// date plus its offset can be accepted. IsEra splits the calendar list for both CalendarYearRange
// and FitYearToCalendar, so range and correction agree on which indexes are eras. EvaluateJump
// checks the date before and after adding the offset and reports a message and a field to focus on
// refusal.
constexpr int kFirstGregorianYear = 1582;
constexpr int kLastYear = 9999;

bool IsEra(int calendarIndex) { return calendarIndex >= ERA_MEIJI && calendarIndex < ERA_COUNT; }

}  // namespace

JumpStart JumpStartFor(int yearCode) {
  switch (yearCode) {
    case 0: case 1: case 4: return JumpStart::SelectedEra;
    case 2: case 3: return JumpStart::Western;
    default: return JumpStart::Nothing;
  }
}

YearRange CalendarYearRange(int calendarIndex) {
  if (IsEra(calendarIndex)) return {1, GetEraLastYear(calendarIndex)};
  return {kFirstGregorianYear, kLastYear};
}

// Only one bound is applied: 63 carried over to the Western calendar becomes 1582, but a year
// above 9999 stays, as does an era year below 1.
int FitYearToCalendar(int year, int calendarIndex) {
  if (IsEra(calendarIndex)) return std::min(year, GetEraLastYear(calendarIndex));
  return std::max(year, kFirstGregorianYear);
}

int ReadFieldNumber(std::string_view text, int maxChars) {
  // A negative maxChars would turn into a huge length, hence the clamp to 0. The copy also
  // supplies the terminating null that a string_view need not have.
  const std::string head(text.substr(0, static_cast<std::size_t>(std::max(maxChars, 0))));
  return ParseDecimal(head.c_str());
}

JumpOutcome EvaluateJump(int typedYear, int calendarIndex, int month, int day, int offset) {
  JumpOutcome out;
  int year = ConvertEraYear(typedYear, calendarIndex);
  switch (CheckDate(year, month, day)) {
    case DATE_VALID:
    // Not refused yet, since a negative offset may still bring the date back into range.
    case DATE_AFTER_RANGE:
      break;
    case DATE_BAD_MONTH: out.focusField = IDC_JUMP_MONTH; return out;
    case DATE_BAD_DAY: out.focusField = IDC_JUMP_DAY; return out;
    case DATE_YEAR_BEFORE:
      out.messageId = IDS_BEFORE_GREGORIAN; out.focusField = IDC_JUMP_YEAR; return out;
    case DATE_MONTH_BEFORE:
      out.messageId = IDS_BEFORE_GREGORIAN; out.focusField = IDC_JUMP_MONTH; return out;
    default:  // DATE_DAY_BEFORE
      out.messageId = IDS_BEFORE_GREGORIAN; out.focusField = IDC_JUMP_DAY; return out;
  }
  AddDaysToDate(offset, &year, &month, &day);
  switch (CheckDate(year, month, day)) {
    case DATE_VALID:
      out.accepted = true;
      out.year = year; out.month = month; out.day = day;
      return out;
    case DATE_AFTER_RANGE:
      out.messageId = IDS_AFTER_9999; break;
    default:
      out.messageId = IDS_OFFSET_BEFORE_GREGORIAN; break;
  }
  // Either refusal here points at the offset, even when the typed date was itself past the range.
  out.focusField = IDC_JUMP_OFFSET;
  return out;
}

}  // namespace mirt
