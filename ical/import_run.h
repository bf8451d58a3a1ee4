// One import: a file's bytes read as iCalendar, its events over a range planned as entries
// and written into the schedule files, with what became of each event. Nothing is written
// when the bytes are no iCalendar file. The terminal tool and the calendar both import so.
#ifndef MIRT_ICAL_IMPORT_RUN_H
#define MIRT_ICAL_IMPORT_RUN_H

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "family/sections_layout.h"
#include "ical/import_files.h"
#include "schedule/block_save.h"

namespace mirt::ical {

struct ImportSummary {
  bool parsed = false;
  std::string problem;  // why the bytes are no iCalendar file
  // Events with an entry added; with every entry already there; refused (with a reason).
  // An event without a day in the range counts in none.
  int imported = 0, alreadyThere = 0, refused = 0;
  std::vector<std::pair<std::string, std::string>> refusals;  // UID, reason (UTF-8)
  std::vector<FileFailure> failures;
};

ImportSummary ImportCalendar(std::string_view bytes, const PathSection& path,
                             std::int64_t firstDay, std::int64_t lastDay, BlockFileStore& store,
                             const UnderFileLock& underLock);

// "imported N, already there M, refused K".
std::string SummaryLine(const ImportSummary& summary);

}  // namespace mirt::ical

#endif
