// The one rule for the time an entry's text starts with: "H:MM" or "HH:MM" in ASCII or
// full-width digits (the colon either way too), optionally a range to an end time after
// 〜, ~, - or －, then the text. The export, the import, the order within a day and the
// timed reminders all read an entry's time by this rule.
#ifndef MIRT_SCHEDULE_ENTRY_TIME_H
#define MIRT_SCHEDULE_ENTRY_TIME_H

#include <cstddef>
#include <optional>
#include <string_view>

namespace mirt {

struct EntryTime {
  int start = 0;            // minutes after midnight, 0..1439
  std::optional<int> end;   // the range's end, 0..1440 (24:00); may lie before the start
  std::size_t textOffset = 0;  // where the text after the time (and its blanks) begins
};

// The time at the very start of a Shift-JIS entry text, or nothing when the text does not
// start with one. A time must not run on into more digits or another colon ("10:000",
// "12:34:56", "2026:01" are texts); the text may follow directly ("10:00会議").
std::optional<EntryTime> ReadEntryTime(std::string_view sjis);

}  // namespace mirt

#endif
