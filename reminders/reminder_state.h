// What the reminding calendar keeps of its reminders in "Reminder.dat" beside the settings
// files, so that another calendar or a restart goes on where it stopped: the reminders
// dismissed and those put off. One line each, CRLF-terminated, Shift-JIS:
//   YYYYMMDD HHMM - text              dismissed
//   YYYYMMDD HHMM YYYYMMDDHHMM text   put off until that minute
// (the entry's day and time, then the entry line as its file holds it). An entry edited to
// another time or text is another reminder.
#ifndef MIRT_REMINDERS_REMINDER_STATE_H
#define MIRT_REMINDERS_REMINDER_STATE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reminders/reminder_plan.h"

namespace mirt {

inline constexpr char kReminderStateFile[] = "Reminder.dat";

struct ReminderMark {
  std::int64_t day = 0;
  int start = 0;
  std::string text;
  std::int64_t until = -1;  // -1: dismissed; else the minute count it is put off to
  bool operator==(const ReminderMark&) const = default;
};

// The marks of the file's bytes; lines that are not marks are passed over.
std::vector<ReminderMark> ParseReminderState(std::string_view bytes);
// The bytes of the marks, without those of entries more than two days before `today`.
std::string FormatReminderState(const std::vector<ReminderMark>& marks, std::int64_t today);

// Sets the reminder's mark (a later one replaces an earlier one).
void MarkReminder(std::vector<ReminderMark>& marks, const Reminder& r, std::int64_t until);

// A reminder to show at `now`: due, neither dismissed nor put off past now. `missed` when
// its time passed more than a minute before now with no calendar to show it.
struct DueReminder {
  Reminder reminder;
  bool missed = false;
};
std::vector<DueReminder> DueReminders(const std::vector<Reminder>& plan,
                                      const std::vector<ReminderMark>& marks, std::int64_t now);

// The first minute after `now` at which a reminder becomes due or comes back; -1 when none.
std::int64_t NextReminderMinute(const std::vector<Reminder>& plan,
                                const std::vector<ReminderMark>& marks, std::int64_t now);

}  // namespace mirt

#endif
