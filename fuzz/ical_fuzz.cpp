// libFuzzer target of the iCalendar reader: any bytes as a file to import go through the
// components, the events' JST days and the entry texts, which must stay within their rules.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/base/civil.h"
#include "ical/component.h"
#include "ical/event_occurrences.h"
#include "ical/import_plan.h"
#include "schedule/entry_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mirt::ical;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<Component> calendars;
  Reason problem;
  if (!ReadCalendars(bytes, calendars, problem)) return 0;
  const std::int64_t first = mirt::DaysFromCivil(2026, 1, 1), last = mirt::DaysFromCivil(2027, 12, 31);
  for (const EventDays& e : EventsInRange(calendars, first, last)) {
    if (e.refusal && !e.occurrences.empty()) std::abort();
    for (const PlannedEntry& p : PlanEntries(e, first, last)) {
      if (p.text.size() > mirt::kMaxEntryBytes) std::abort();
      if (!p.text.empty() && p.text[0] == ':') std::abort();
      if (p.text.find_first_of("\r\n") != std::string::npos) std::abort();
    }
    for (const Occurrence& o : e.occurrences)
      if (o.day < first || o.day > last) std::abort();
  }
  return 0;
}
