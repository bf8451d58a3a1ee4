// An entry line as a CalDAV event and an event as entry lines. A line of a day goes out
// as one VEVENT: a line that starts with a time (schedule/entry_time.h) as a timed event
// at that JST time, to its range's end when it has one (an end at or before the start on
// the next day), any other line as an all-day event; its summary the text after the time
// in UTF-8.
// An event comes in as the import writes it: its lines, their files and day blocks.
#ifndef MIRT_SYNC_EVENT_BODY_H
#define MIRT_SYNC_EVENT_BODY_H

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ical/import_plan.h"
#include "ical/reason.h"

namespace mirt::sync {

// The calendar object of a line (Shift-JIS) on a day; `stamp` is its DTSTAMP.
std::string EventBodyOf(std::string_view uid, std::int64_t day, std::string_view sjisLine,
                        std::string_view stamp);

// A change made here to one occurrence of a repeating event, written back into the
// event: a removed occurrence as an EXDATE of the master, an edited one as an override
// (RECURRENCE-ID at the start its line had, then the start and text of its line now).
struct OccurrenceChange {
  std::int64_t day = 0;  // the occurrence's JST day
  std::string was;       // its line at the last sync (Shift-JIS): its start
  bool removed = false;
  std::string now;       // its line now
};

// The calendar object with the changes; false when it has no master VEVENT.
bool WithOccurrenceChanges(std::string_view body, std::string_view uid,
                           const std::vector<OccurrenceChange>& changes, std::string_view stamp,
                           std::string& out);

// A line of the yearly, monthly or weekly file as a repeating event from `firstDay` (its
// first day on the rule there, in JST: a timed one with the zone Asia/Tokyo); the file's
// month and day, day of the month or weekday given as in ical::PlannedEntry.
std::string RepeatingBodyOf(std::string_view uid, ScheduleFamily family, int month, int number,
                            std::int64_t firstDay, std::string_view sjisLine, std::string_view stamp);

// Whether a line of that file and number repeats on days an RRULE gives exactly as the
// file's readers show them (yearly but 29 February, monthly on days 1 to 28, weekly).
bool RepeatsExactly(ScheduleFamily family, int month, int number);

struct IncomingEvent {
  std::string uid;
  std::string refusal;   // why it cannot be taken; "" when it can
  bool single = false;   // one occurrence of an event without recurrence
  bool repeats = false;  // its master has an RRULE
  std::vector<ical::PlannedEntry> entries;  // over the range, none when outside it
};

// How the face words the iCalendar reader's reasons (mirtcal: in English, UTF-8).
using ReasonWords = std::function<std::string(const ical::Reason&)>;

// The event of a calendar object over firstDay..lastDay; false with a problem when the
// body is no calendar object with one event. The reader's reasons in `words`.
bool ReadIncomingEvent(std::string_view body, std::int64_t firstDay, std::int64_t lastDay,
                       const ReasonWords& words, IncomingEvent& event, std::string& problem);

// A TEXT property (escaped, folded) appended to a calendar object.
void AppendTextProperty(std::string& out, std::string_view name, std::string_view utf8);

}  // namespace mirt::sync

#endif
