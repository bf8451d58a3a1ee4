// The notice of reminders due: a small topmost window of its own at the corner of the
// calendar's work area, with the date, time and text of each, and 閉じる, a snooze of 5, 10
// or 30 minutes and 予定を開く. Its texts are static controls a screen reader reads.
#ifndef MIRT_CALENDAR_REMINDERS_REMINDER_NOTICE_H
#define MIRT_CALENDAR_REMINDERS_REMINDER_NOTICE_H

#include <windows.h>

#include <cstdint>
#include <vector>

#include "reminders/reminder_state.h"

namespace mirt {

// What the notice does with its reminders when the user closes or puts it off: marks them
// (until -1 for dismissed) at the minute `now`.
struct NoticeAnswer {
  void (*mark)(HWND calendar, const std::vector<Reminder>& shown, std::int64_t until) = nullptr;
};

// Adds the reminders to the open notice, or opens one; a reminder on it already stays once.
// Returns true when the notice was opened now (the tune is for a new notice only).
bool ShowReminderNotice(HWND calendar, const std::vector<DueReminder>& due, NoticeAnswer answer);
// Whether the notice lists that reminder.
bool NoticeListsReminder(const Reminder& r);
// Closes the notice without an answer (the calendar closes).
void DropReminderNotice();

}  // namespace mirt

#endif
