// When the entries with a time remind: every schedule kind that falls on the days around
// now, each timed entry `lead` minutes before it begins. Birthdays and days off have no time.
#ifndef MIRT_REMINDERS_REMINDER_PLAN_H
#define MIRT_REMINDERS_REMINDER_PLAN_H

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/local_clock.h"
#include "family/sections_layout.h"
#include "schedule/file_names.h"

namespace mirt {

// Minutes since 1970-01-01 00:00 local time: how the plan counts time.
std::int64_t MinuteCount(const LocalTime& t);
std::int64_t MinuteCount(std::int64_t dayCount, int minuteOfDay);

constexpr int kMissedWindow = 12 * 60;  // a reminder older than this is no longer shown

struct Reminder {
  std::int64_t day = 0;  // day count of the entry's day
  int start = 0;         // minutes after midnight of the entry's time
  std::int64_t due = 0;  // minute count it reminds at
  std::string text;      // the entry line as the file holds it, without its end (Shift-JIS)
  // Where its editor opens: the family, the day of the month the block is stored under
  // (a moved monthly entry's own day) and the entry's place in its block.
  ScheduleFamily family = FAMILY_ONE_OFF;
  int editorDay = 0;
  int entry = 0;
  // The same reminder: one entry of one day at one time.
  bool Same(const Reminder& other) const {
    return day == other.day && start == other.start && text == other.text;
  }
};

// The reminders due from `now` - kMissedWindow to `now` + one day, by due time (then the
// entry's time and text); one per entry of a day even when two files hold it. A lead of 0
// (or one outside 0..1440) plans nothing.
std::vector<Reminder> PlanReminders(const SharedViews& views, std::int64_t now, int lead);

}  // namespace mirt

#endif
