// The rules of the jump-to-date dialog that need no window: where it starts, the year
// ranges of the calendar list, the field conversions and the two date checks of OK.
#ifndef MIRT_COMMANDS_JUMP_RULES_H
#define MIRT_COMMANDS_JUMP_RULES_H

#include <string_view>

#include "engine/mirtcore.h"

namespace mirt {

// The offset spin runs 0..30000 with position 15000 for offset 0.
constexpr int kOffsetSpinZero = 15000;
constexpr int kOffsetSpinMax = 30000;
// Characters of the year and offset fields that count.
constexpr int kYearFieldChars = 4;
constexpr int kOffsetFieldChars = 6;

// The calendar the dialog opens in, by the "year1" code of the calendar's date format 0.
enum class JumpStart { SelectedEra, Western, Nothing };
JumpStart JumpStartFor(int yearCode);

struct YearRange {
  int low;
  int high;
};
// Western (index 0, or nothing selected, any index outside 1..5): 1582..9999; an era:
// 1..its last year.
YearRange CalendarYearRange(int calendarIndex);
// The year after the calendar list changed: raised to 1582 for the Western calendar,
// lowered to the era's last year for an era; never converted between calendars.
int FitYearToCalendar(int year, int calendarIndex);

// The fields' decimal conversion of at most `maxChars` leading characters: blanks and a
// sign allowed, 0 without digits.
int ReadFieldNumber(std::string_view text, int maxChars);

// What OK does with the field values.
struct JumpOutcome {
  bool accepted = false;
  int messageId = 0;  // string to show first, 0 for none
  int focusField = 0;  // control to focus when refused
  int year = 0, month = 0, day = 0;  // the chosen date when accepted
};
// typedYear in the calendar of `calendarIndex` (converted again on every call), month and
// day as read, offset in days.
JumpOutcome EvaluateJump(int typedYear, int calendarIndex, int month, int day, int offset);

}  // namespace mirt

#endif
