// The one rule for the time an entry's text starts with: "H:MM" or "HH:MM" in ASCII or
// full-width digits, optionally a range to an end time ("〜", "~", "-", "－"), then the
// text. The export, the import, the day's order and the reminders all read times by it.
#ifndef MIRT_SCHEDULE_ENTRY_TIME_H
#define MIRT_SCHEDULE_ENTRY_TIME_H

#include <cstddef>
#include <optional>
#include <string_view>

namespace mirt {

struct EntryTime {
  int start = 0;        // minutes after midnight, 0..1439
  int end = -1;         // minutes after midnight, 0..1440; -1 without a range
  std::size_t textAt = 0;  // where the text after the times (and the blanks after them) begins
  bool operator==(const EntryTime&) const = default;
};

// The time a Shift-JIS entry text starts with, if it starts with one.
std::optional<EntryTime> ReadEntryTime(std::string_view text);

}  // namespace mirt

#endif
