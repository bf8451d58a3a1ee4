// RRULE: reading a recurrence rule (FREQ DAILY, WEEKLY, MONTHLY, YEARLY with INTERVAL,
// COUNT, UNTIL, BYDAY with ordinals, BYMONTHDAY, BYMONTH, BYSETPOS, WKST) and the days it
// gives. A rule part it does not know (BYHOUR, BYWEEKNO, ...) is refused, never guessed.
#ifndef MIRT_ICAL_RECURRENCE_RULE_H
#define MIRT_ICAL_RECURRENCE_RULE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ical/ical_time.h"
#include "ical/reason.h"

namespace mirt::ical {

enum Frequency { FREQ_DAILY, FREQ_WEEKLY, FREQ_MONTHLY, FREQ_YEARLY };

struct WeekdayNumber {
  int weekday = 0;  // 0 = Sunday
  int ordinal = 0;  // 0 = every such weekday; 1 first, -1 last, ...
};

struct RecurrenceRule {
  Frequency freq = FREQ_DAILY;
  int interval = 1;
  int count = 0;  // 0: no COUNT
  bool hasUntil = false;
  TimeValue until;
  std::vector<int> byMonth, byMonthDay, bySetPos;
  std::vector<WeekdayNumber> byDay;
  int weekStart = 1;  // Monday
};

bool ParseRecurrenceRule(std::string_view text, RecurrenceRule& rule, Reason& problem);

// The days the rule gives from `startDay` (the day of DTSTART) on, up to lastDay, in
// order. A day counts toward COUNT from the start, also before any range; `untilDay` is
// the last day UNTIL lets through (the caller converts UNTIL to the event's days). As
// python-dateutil does, DTSTART itself counts only when the rule gives its day. False when
// the rule would take more than a few million days of work.
bool ExpandRule(const RecurrenceRule& rule, std::int64_t startDay, std::int64_t untilDay,
                std::int64_t lastDay, std::vector<std::int64_t>& days);

}  // namespace mirt::ical

#endif
