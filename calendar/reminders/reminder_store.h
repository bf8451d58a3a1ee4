// The reminders' state file of the program folder, read and written whole.
#ifndef MIRT_CALENDAR_REMINDERS_REMINDER_STORE_H
#define MIRT_CALENDAR_REMINDERS_REMINDER_STORE_H

#include <cstdint>
#include <vector>

#include "reminders/reminder_state.h"

namespace mirt {

std::vector<ReminderMark> LoadReminderMarks();
// Replaces the file as the family writes files (a new file moved over the old one).
void SaveReminderMarks(const std::vector<ReminderMark>& marks, std::int64_t today);

}  // namespace mirt

#endif
