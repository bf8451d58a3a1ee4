// What an imported event becomes in the schedule files: its entry text in Shift-JIS and
// the day blocks it goes to. A repeating event goes into the yearly, monthly or weekly
// file only when that file's rule gives exactly its days over the range, with one text;
// otherwise each occurrence is a one-off entry.
#ifndef MIRT_ICAL_IMPORT_PLAN_H
#define MIRT_ICAL_IMPORT_PLAN_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ical/event_occurrences.h"
#include "schedule/file_names.h"

namespace mirt::ical {

// One entry line into one day block of one file.
struct PlannedEntry {
  ScheduleFamily family = FAMILY_ONE_OFF;
  int year = 0, month = 0;  // the file's (one-off: year and month; yearly: month)
  int number = 0;           // the day line's number: day of the month, or weekday
  std::string text;         // Shift-JIS, without line end
};

// The words for an event without a summary in the calendar's language (Shift-JIS):
// "(無題)", or "(untitled)" for an English calendar.
std::string_view UntitledText(int localeFlag);

// The entry text of an occurrence: "HH:MM " for a timed one ("HH:MM〜HH:MM " with its end
// on the same day, "〜HH:MM " on the last day of one over several days), the summary, the location in
// parentheses when there is one; line breaks and tabs as one space, the Unicode variants
// mapped by the shared table, a character code page 932 lacks as 〓, a leading ':' after a
// space, and a text longer than an entry line may be cut with 〓 at the cut. An event
// without a summary takes `untitled` (Shift-JIS) in its place, so that its day's entry
// shows in the list as well as its mark.
std::string EntryTextOf(const Occurrence& occurrence, std::string_view untitled = UntitledText(0));

// A character an entry writes as 〓: its code point (U+FFFD for a byte that is not UTF-8)
// and its UTF-8 bytes as the text has them.
struct UnwrittenCharacter {
  char32_t code = 0;
  std::string utf8;
};

// The characters of a UTF-8 text that an entry writes as 〓 (code page 932 lacks them, or
// they are control characters), added to `found` once each, in the order they come.
void AddCharactersNotWritten(std::string_view utf8, std::vector<UnwrittenCharacter>& found);

// The entries of an event over firstDay..lastDay.
std::vector<PlannedEntry> PlanEntries(const EventDays& event, std::int64_t firstDay,
                                      std::int64_t lastDay, std::string_view untitled = UntitledText(0));

}  // namespace mirt::ical

#endif
