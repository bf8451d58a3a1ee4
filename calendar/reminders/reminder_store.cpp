// Reading and writing the reminders' state file beside the settings files.
#include "calendar/reminders/reminder_store.h"

#include <string>

#include "calendar/base/app_globals.h"
#include "engine/base/file_read.h"
#include "engine/base/file_replace.h"
#include "engine/base/paths.h"
#include "family/slot_text.h"

namespace mirt {
namespace {

std::string StateFile() {
  return JoinPath(SlotText(Globals().views.path->programDir), kReminderStateFile);
}

}  // namespace

// A file that can't be read gives an empty list, so to the caller it looks the same as a file with
// no marks.
std::vector<ReminderMark> LoadReminderMarks() {
  std::string bytes;
  if (!ReadWholeFile(StateFile().c_str(), bytes)) return {};
  return ParseReminderState(bytes);
}

// The marks given become the whole content, so a caller loads, changes and saves the full list, as
// MarkShown does. `today` is a day count from DaysFromCivil, not a minute count.
void SaveReminderMarks(const std::vector<ReminderMark>& marks, std::int64_t today) {
  WriteFileReplacing(StateFile().c_str(), FormatReminderState(marks, today));
}

}  // namespace mirt
