// The import's steps over 10,000 events written as the export writes them (half timed in
// Asia/Tokyo, half all-day, ten a day): reading the file, expanding the events into their
// JST days, and planning their entries. scripts/import-scenario times the whole command.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "ical/component.h"
#include "ical/event_occurrences.h"
#include "ical/import_plan.h"

namespace {

// Builds one calendar text in memory and times three stages of work on it, each needing the result
// of the one before. ExportLike formats the text, Bytes keeps it for the life of the process, and
// Calendars parses it afresh on every call. The second benchmark parses before its timed loop, and
// the third parses and expands before its own, so their figures leave the earlier stages out.
constexpr int kEvents = 10000, kPerDay = 10;
// The events fill 1,000 days, from 1 March 2026 to 24 November 2028. The window passed below ends
// 730 days after this day, so the events of roughly the last 270 days start beyond it.
const std::int64_t kFirstDay = mirt::DaysFromCivil(2026, 3, 1);

std::string ExportLike() {
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\n";
  char event[512];
  for (int i = 0; i < kEvents; ++i) {
    const mirt::CivilDate d = mirt::CivilFromDays(kFirstDay + i / kPerDay);
    const int n = i % kPerDay;
    // Even n gives half-hour events at 08:00, 10:00 and so on to 16:00; odd n gives all-day ones.
    // For i = 13 the day is 2 March 2026 and n is 3: an all-day event whose UID ends its date with
    // -4. The date and n + 1 together keep the UIDs distinct.
    if (n % 2 == 0)
      std::snprintf(event, sizeof event,
                    "BEGIN:VEVENT\r\nUID:once-%04d%02d%02d-%d@mirt95\r\nDTSTAMP:20270103T000000Z\r\n"
                    "DTSTART;TZID=Asia/Tokyo:%04d%02d%02dT%02d0000\r\n"
                    "DTEND;TZID=Asia/Tokyo:%04d%02d%02dT%02d3000\r\nTRANSP:OPAQUE\r\n"
                    "SUMMARY:\xE6\x89\x93\xE3\x81\xA1\xE5\x90\x88\xE3\x82\x8F\xE3\x81\x9B %d\r\nEND:VEVENT\r\n",
                    d.year, d.month, d.day, n + 1, d.year, d.month, d.day, 8 + n, d.year, d.month,
                    d.day, 8 + n, i);
    else
      std::snprintf(event, sizeof event,
                    "BEGIN:VEVENT\r\nUID:once-%04d%02d%02d-%d@mirt95\r\nDTSTAMP:20270103T000000Z\r\n"
                    "DTSTART;VALUE=DATE:%04d%02d%02d\r\nTRANSP:TRANSPARENT\r\n"
                    "SUMMARY:\xE4\xBA\x88\xE5\xAE\x9A %d\r\nEND:VEVENT\r\n",
                    d.year, d.month, d.day, n + 1, d.year, d.month, d.day, i);
    text += event;
  }
  return text + "END:VCALENDAR\r\n";
}

const std::string& Bytes() {
  static const std::string bytes = ExportLike();
  return bytes;
}

std::vector<mirt::ical::Component> Calendars() {
  std::vector<mirt::ical::Component> calendars;
  mirt::ical::Reason problem;
  mirt::ical::ReadCalendars(Bytes(), calendars, problem);
  return calendars;
}

void BM_ReadCalendars10000(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Calendars());
}
BENCHMARK(BM_ReadCalendars10000)->Unit(benchmark::kMillisecond);

void BM_EventsInRange10000(benchmark::State& state) {
  const std::vector<mirt::ical::Component> calendars = Calendars();
  for (auto _ : state)
    benchmark::DoNotOptimize(mirt::ical::EventsInRange(calendars, kFirstDay - 365, kFirstDay + 730));
}
BENCHMARK(BM_EventsInRange10000)->Unit(benchmark::kMillisecond);

void BM_PlanEntries10000(benchmark::State& state) {
  const std::vector<mirt::ical::EventDays> events =
      mirt::ical::EventsInRange(Calendars(), kFirstDay - 365, kFirstDay + 730);
  std::size_t entries = 0;
  for (auto _ : state) {
    // Reset on each pass, so the counter reports the entries of one pass and not a sum that grows
    // with the iterations.
    entries = 0;
    for (const mirt::ical::EventDays& e : events)
      entries += mirt::ical::PlanEntries(e, kFirstDay - 365, kFirstDay + 730).size();
    benchmark::DoNotOptimize(entries);
  }
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_PlanEntries10000)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
