// The steps of one import, and its summary.
#include "ical/import_run.h"

#include <algorithm>

#include "engine/base/civil.h"
#include "engine/base/local_clock.h"
#include "ical/component.h"
#include "ical/event_occurrences.h"
#include "ical/import_plan.h"
#include "ical/own_uid.h"

namespace mirt::ical {

namespace {

// The same day `years` years on; 29 February is the 28th in a common year.
std::int64_t YearsFrom(std::int64_t day, int years) {
  const CivilDate c = CivilFromDays(day);
  const int y = c.year + years;
  return DaysFromCivil(y, c.month, std::min(c.day, DaysInMonth(y, c.month)));
}

}  // namespace

ImportRange ImportRangeOf(std::optional<std::int64_t> first, std::optional<std::int64_t> last) {
  if (!first || !last) {
    const LocalDate now = LocalDateNow();
    const std::int64_t today = DaysFromCivil(now.year, now.month, now.day);
    if (!first) first = YearsFrom(today, -1);
    if (!last) last = YearsFrom(today, 2);
  }
  return {std::max(*first, kFirstDay), std::min(*last, kLastDay)};
}

ImportSummary ImportCalendar(std::string_view bytes, const PathSection& path, ImportRange range,
                             FileStore& store, const UnderFileLock& underLock) {
  const std::int64_t firstDay = range.first, lastDay = range.last;
  ImportSummary summary;
  std::vector<Component> calendars;
  if (!ReadCalendars(bytes, calendars, summary.problem)) return summary;
  summary.parsed = true;
  const std::vector<EventDays> events = EventsInRange(calendars, firstDay, lastDay);
  std::vector<std::vector<PlannedEntry>> plan;
  std::vector<bool> own(events.size(), false);  // an event of our own export that stands
  plan.reserve(events.size());
  for (std::size_t i = 0; i < events.size(); ++i) {
    const EventDays& e = events[i];
    // The export's calendar facts are the calendar's own; its entries, where they still
    // stand in these files, are what they came from.
    const OwnUid uid = ReadOwnUid(e.uid);
    own[i] = !e.refusal && !e.occurrences.empty() &&
             (uid.kind == OwnUidKind::Fact ||
              (uid.kind == OwnUidKind::Entry && OwnEntryStands(uid, path, store)));
    plan.push_back(!e.refusal && !own[i] ? PlanEntries(e, firstDay, lastDay)
                                         : std::vector<PlannedEntry>());
  }
  ImportWrite written = WriteEntries(path, plan, store, underLock);
  for (std::size_t i = 0; i < events.size(); ++i) {
    Reason why = events[i].refusal;
    bool added = false, unwritten = false;
    for (EntryOutcome o : written.outcomes[i]) {
      added = added || o == ENTRY_ADDED;
      unwritten = unwritten || o == ENTRY_NOT_WRITTEN;
    }
    if (!why && unwritten) why.code = ReasonCode::NotWritten;
    if (own[i]) {
      ++summary.alreadyThere;
    } else if (why) {
      ++summary.refused;
      summary.refusals.push_back({events[i].uid, events[i].hasUid, events[i].line, std::move(why)});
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
