// The events of a file's calendars as the days and times they fall on in Japan Standard
// Time within a range: recurrence (RRULE, RDATE, EXDATE), overrides by RECURRENCE-ID,
// times read in UTC, floating (taken as JST), a zone the file defines, or a well-known
// zone. An event is refused with a reason only when its start or a rule it uses cannot
// be read (or the file ends inside it); another line that cannot be read is passed over.
#ifndef MIRT_ICAL_EVENT_OCCURRENCES_H
#define MIRT_ICAL_EVENT_OCCURRENCES_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ical/component.h"
#include "ical/reason.h"
#include "ical/recurrence_rule.h"

namespace mirt::ical {

struct Occurrence {
  std::int64_t day = 0;  // the JST day (each covered day of an all-day event)
  bool timed = false;
  int minutes = 0;       // JST time of the start, timed events only
  std::string summary;   // UTF-8, unescaped
  std::string location;
  // A timed event: its end on the same day (minutes, up to 1440); on the last day of one
  // over several days, the end alone (endOnly; the days between are neither timed nor end).
  std::optional<int> endMinutes;
  bool endOnly = false;
};

struct EventDays {
  std::string uid;
  bool hasUid = false;  // false: the event has no UID line
  std::string recurrenceId;  // an override that stands without its master: its RECURRENCE-ID
  int line = 0;         // where the event's first line stands
  std::string title;    // its SUMMARY, UTF-8, unescaped ("" without one)
  std::string date;     // its DTSTART's day, "YYYY-MM-DD" ("" when it cannot be read)
  Reason refusal;       // why it was refused; no code when it was read
  // The lines of it (and its overrides) passed over, each once, with its line.
  std::vector<Reason> skipped;
  bool repeats = false;  // the master has an RRULE ...
  Frequency frequency = FREQ_DAILY;  // ... of this FREQ
  int interval = 1;
  std::vector<Occurrence> occurrences;  // within the range, by day
};

// Every event of the calendars, in file order (overrides joined to their master).
std::vector<EventDays> EventsInRange(const std::vector<Component>& calendars,
                                     std::int64_t firstDay, std::int64_t lastDay);

}  // namespace mirt::ical

#endif
