// One import: a file's bytes read as iCalendar, its events over a range planned as entries
// and written into the schedule files, with what became of each event. Nothing is written
// when the bytes are no iCalendar file. The terminal tool and the calendar both import so.
#ifndef MIRT_ICAL_IMPORT_RUN_H
#define MIRT_ICAL_IMPORT_RUN_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "family/sections_layout.h"
#include "ical/import_files.h"
#include "ical/reason.h"
#include "schedule/block_save.h"

namespace mirt::ical {

// A refused event: its UID (or, without one, the line it starts on), its title and date,
// and why. The same names an event a line of which was passed over or changed; with no
// UID and no line, the file itself.
struct RefusedEvent {
  std::string uid;  // UTF-8
  bool hasUid = true;
  int line = 0;
  Reason reason;
  std::string title;  // its SUMMARY, UTF-8
  std::string date;   // its DTSTART's day, "YYYY-MM-DD", "" when unread
};

struct ImportSummary {
  bool parsed = false;
  Reason problem;  // why the bytes are no iCalendar file
  // Events with an entry added; with every entry already there; refused (with a reason).
  // An event without a day in the range counts in none.
  // Updated: events an earlier import wrote that changed, their lines replaced.
  int imported = 0, alreadyThere = 0, refused = 0, updated = 0;
  int linesAdded = 0;  // entry lines written
  // The days of the one-off lines written: how many, the first and the last (day counts).
  int daysAdded = 0;
  std::int64_t firstDayAdded = 0, lastDayAdded = 0;
  std::vector<RefusedEvent> refusals;
  // What the import left as it found it and says so (a line edited since it was imported).
  std::vector<RefusedEvent> notes;
  // Lines passed over, each once (the reason's line says where), of an event or the file.
  std::vector<RefusedEvent> skipped;
  // A character of an event written as 〓, each once for its event.
  std::vector<RefusedEvent> replaced;
  int outside = 0;  // events read whose days all lie outside the range
  std::vector<FileFailure> failures;
};

// The days an import covers (day counts).
struct ImportRange {
  std::int64_t first = 0, last = 0;
};

// The import's range: from a year before today to two years after (today by
// LocalDateNow, so a test clock reaches it), within the calendar's range. An end given
// stands instead of its default.
ImportRange ImportRangeOf(std::optional<std::int64_t> first = {},
                          std::optional<std::int64_t> last = {});

// The one import entry of the calendar and mirtcal: the file's events over the range into
// the schedule files of `path`, each file changed under `underLock` through `store`; an
// event without a summary gets the words of the calendar's language (`localeFlag`).
ImportSummary ImportCalendar(std::string_view bytes, const PathSection& path, ImportRange range,
                             FileStore& store, const UnderFileLock& underLock, int localeFlag = 0);

// "imported N, already there M, refused K, updated U", then ", skipped lines L" and
// ", outside the range O" when there are any.
std::string SummaryLine(const ImportSummary& summary);

}  // namespace mirt::ical

#endif
