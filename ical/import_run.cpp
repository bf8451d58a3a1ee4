// The steps of one import, and its summary.
#include "ical/import_run.h"

#include "ical/component.h"
#include "ical/event_occurrences.h"
#include "ical/import_plan.h"

namespace mirt::ical {

// Runs an import from bytes to summary: the calendars are read, their events expanded over the
// range, planned as entries and written, and the outcomes tallied per event. A refused event keeps
// an empty row in the plan, so index i means the same event in `events`, `plan` and the outcomes.
// Bytes that cannot be read return early with `parsed` false, before the store is touched.
ImportSummary ImportCalendar(std::string_view bytes, const PathSection& path,
                             std::int64_t firstDay, std::int64_t lastDay, BlockFileStore& store,
                             const UnderFileLock& underLock) {
  ImportSummary summary;
  std::vector<Component> calendars;
  if (!ReadCalendars(bytes, calendars, summary.problem)) return summary;
  summary.parsed = true;
  const std::vector<EventDays> events = EventsInRange(calendars, firstDay, lastDay);
  std::vector<std::vector<PlannedEntry>> plan;
  plan.reserve(events.size());
  for (const EventDays& e : events)
    plan.push_back(e.refusal.empty() ? PlanEntries(e, firstDay, lastDay)
                                     : std::vector<PlannedEntry>());
  ImportWrite written = WriteEntries(path, plan, store, underLock);
  for (std::size_t i = 0; i < events.size(); ++i) {
    std::string why = events[i].refusal;
    bool added = false, unwritten = false;
    for (EntryOutcome o : written.outcomes[i]) {
      added = added || o == ENTRY_ADDED;
      unwritten = unwritten || o == ENTRY_NOT_WRITTEN;
    }
    // An event's entries can be spread over several files, so one failed file makes the whole
    // event count as refused, even if entries in other files were added.
    if (why.empty() && unwritten) why = "a schedule file could not be written";
    if (!why.empty()) {
      ++summary.refused;
      summary.refusals.emplace_back(events[i].uid, std::move(why));
    } else if (added) {
      ++summary.imported;
    } else if (!written.outcomes[i].empty()) {
      ++summary.alreadyThere;
    }
  }
  summary.failures = std::move(written.failures);
  return summary;
}

std::string SummaryLine(const ImportSummary& summary) {
  return "imported " + std::to_string(summary.imported) + ", already there " +
         std::to_string(summary.alreadyThere) + ", refused " + std::to_string(summary.refused);
}

}  // namespace mirt::ical
