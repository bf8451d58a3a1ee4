// The forms real files take that a forgiving reader reads: each row a small calendar and
// the entries it gives in Japan, the events it refuses and the lines it passes over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "ical/component.h"
#include "ical/event_occurrences.h"
#include "ical/import_plan.h"

namespace mirt::ical {
namespace {

// A calendar of the lines (LF line ends; its first line is line 1, the lines line 2 on).
std::string Calendar(const std::string& lines) {
  return "BEGIN:VCALENDAR\n" + lines + "END:VCALENDAR\n";
}

std::string Event(const std::string& lines) {
  return "BEGIN:VEVENT\nUID:e\nSUMMARY:x\n" + lines + "END:VEVENT\n";
}

// A zone whose offset is +01:00 all year, named as the row says.
std::string PlusOne(const std::string& tzid) {
  return "BEGIN:VTIMEZONE\nTZID:" + tzid +
         "\nBEGIN:STANDARD\nDTSTART:19700101T000000\nTZOFFSETFROM:+0100\nTZOFFSETTO:+0100\n"
         "END:STANDARD\nEND:VTIMEZONE\n";
}

struct Read {
  std::vector<std::string> entries;  // "YYYY-MM-DD text" of every occurrence in 2026
  std::vector<ReasonCode> refused;   // each refused event's reason
  std::vector<int> skipped;          // the lines passed over, the file's and the events'
  bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Read& r) {
  for (const std::string& e : r.entries) out << "[" << e << "] ";
  for (ReasonCode c : r.refused) out << "refused " << static_cast<int>(c) << " ";
  for (int l : r.skipped) out << "skipped " << l << " ";
  return out;
}

Read ReadFile(const std::string& text) {
  std::vector<Component> calendars;
  Reason problem;
  Read r;
  if (!ReadCalendars(text, calendars, problem)) {
    r.refused.push_back(problem.code);
    return r;
  }
  for (const Component& c : calendars) {
    for (const Property& p : c.broken) r.skipped.push_back(p.line);
    for (const Reason& s : c.skipped) r.skipped.push_back(s.line);
  }
  for (const EventDays& e :
       EventsInRange(calendars, DaysFromCivil(2026, 1, 1), DaysFromCivil(2026, 12, 31))) {
    if (e.refusal) r.refused.push_back(e.refusal.code);
    for (const Reason& s : e.skipped) r.skipped.push_back(s.line);
    for (const Occurrence& o : e.occurrences) {
      const CivilDate d = CivilFromDays(o.day);
      char date[16];
      std::snprintf(date, sizeof date, "%04d-%02d-%02d ", d.year, d.month, d.day);
      r.entries.push_back(date + EntryTextOf(o));
    }
  }
  return r;
}

struct Row {
  const char* name;
  std::string file;
  Read want;
};

TEST(IcalForgiving, ReadsWhatTheCommonReadersRead) {
  const Row rows[] = {
      // values and lines
      {"a date-time under VALUE=DATE is its date",
       Calendar(Event("DTSTART;VALUE=DATE:20260804T120000\n")), {{"2026-08-04 x"}, {}, {}}},
      {"an unreadable other line is passed over",
       Calendar(Event("SUMMARY=testevent\nORGANIZER=\"mailto:a@example.com\"\n"
                      "DTSTART:20260105T100000\n")),
       {{"2026-01-05 10:00 x"}, {}, {5, 6}}},
      {"an unreadable end is passed over: the start alone",
       Calendar(Event("DTSTART:20260105T100000\nDTEND:2026\n")), {{"2026-01-05 10:00 x"}, {}, {6}}},
      {"an unreadable EXDATE item is passed over, the others apply",
       Calendar(Event("DTSTART;VALUE=DATE:20260105\nRRULE:FREQ=DAILY;COUNT=3\n"
                      "EXDATE;VALUE=DATE:2026,20260106\n")),
       {{"2026-01-05 x", "2026-01-07 x"}, {}, {7}}},
      {"an unreadable start refuses the event",
       Calendar(Event("DTSTART;TZID=Europe/Berlin\n")), {{}, {ReasonCode::BrokenLine}, {}}},
      {"an unreadable rule refuses the event",
       Calendar(Event("DTSTART:20260105T100000\nRRULE;FREQ=DAILY\n")),
       {{}, {ReasonCode::BrokenLine}, {}}},
      // zone names
      {"a quoted TZID", Calendar(Event("DTSTART;TZID=\"Europe/Berlin\":20260105T100000\n")),
       {{"2026-01-05 18:00 x"}, {}, {}}},
      {"a spaced TZID", Calendar(Event("DTSTART;TZID= Europe/Berlin :20260105T100000\n")),
       {{"2026-01-05 18:00 x"}, {}, {}}},
      {"a lower-case name", Calendar(Event("DTSTART;TZID=europe/berlin:20260105T100000\n")),
       {{"2026-01-05 18:00 x"}, {}, {}}},
      {"an old name of the tz database",
       Calendar(Event("DTSTART;TZID=US/Pacific:20260105T100000\n")), {{"2026-01-06 03:00 x"}, {}, {}}},
      {"the posix/ tree", Calendar(Event("DTSTART;TZID=posix/Europe/Vaduz:20260705T100000\n")),
       {{"2026-07-05 17:00 x"}, {}, {}}},
      {"the right/ tree and an old name", Calendar(Event("DTSTART;TZID=right/Asia/Calcutta:20260105T100000\n")),
       {{"2026-01-05 13:30 x"}, {}, {}}},
      {"Etc/GMT-9 is nine hours east", Calendar(Event("DTSTART;TZID=Etc/GMT-9:20260105T100000\n")),
       {{"2026-01-05 10:00 x"}, {}, {}}},
      {"Etc/GMT+5 is five hours west", Calendar(Event("DTSTART;TZID=Etc/GMT+5:20260105T100000\n")),
       {{"2026-01-06 00:00 x"}, {}, {}}},
      {"a Windows name", Calendar(Event("DTSTART;TZID=W. Europe Standard Time:20260705T100000\n")),
       {{"2026-07-05 17:00 x"}, {}, {}}},
      {"a display name as TZID, unquoted",
       Calendar(Event("DTSTART;TZID=(UTC+07:00) Bangkok, Hanoi, Jakarta:20260105T100000\n")),
       {{"2026-01-05 12:00 x"}, {}, {}}},
      {"GMT-hh:mm at the start of a name",
       Calendar(Event("DTSTART;TZID=\"GMT-05:00 Eastern\":20260105T100000\n")),
       {{"2026-01-06 00:00 x"}, {}, {}}},
      {"a VTIMEZONE in the file wins over every table",
       Calendar(PlusOne("US/Pacific") + Event("DTSTART;TZID=US/Pacific:20260105T100000\n")),
       {{"2026-01-05 18:00 x"}, {}, {}}},
      {"a VTIMEZONE named in another case and quoted",
       Calendar(PlusOne("My Zone") + Event("DTSTART;TZID=\"my zone\":20260105T100000\n")),
       {{"2026-01-05 18:00 x"}, {}, {}}},
      {"a name nobody knows refuses the event",
       Calendar(Event("DTSTART;TZID=Mars/Olympus:20260105T100000\n")),
       {{}, {ReasonCode::ZoneUnknown}, {}}},
      // a floating start against times in UTC or a zone: the same wall-clock time
      {"an EXDATE in UTC against a floating start",
       Calendar(Event("DTSTART:20260105T100000\nRRULE:FREQ=DAILY;COUNT=3\n"
                      "EXDATE:20260106T100000Z\nEXDATE;TZID=Europe/Berlin:20260107T100000\n")),
       {{"2026-01-05 10:00 x"}, {}, {}}},
      {"a RECURRENCE-ID in UTC against a floating start",
       Calendar(Event("DTSTART:20260105T100000\nRRULE:FREQ=DAILY;COUNT=2\n") +
                "BEGIN:VEVENT\nUID:e\nSUMMARY:y\nRECURRENCE-ID:20260106T100000Z\n"
                "DTSTART:20260106T150000\nEND:VEVENT\n"),
       {{"2026-01-05 10:00 x", "2026-01-06 15:00 y"}, {}, {}}},
      // files cut short or closed wrong
      {"a misspelled last END keeps every event",
       "BEGIN:VCALENDAR\n" + Event("DTSTART;VALUE=DATE:20260105\n") + "END:VCALENDARD\n",
       {{"2026-01-05 x"}, {}, {7}}},
      {"a file cut short keeps every complete event",
       "BEGIN:VCALENDAR\n" + Event("DTSTART;VALUE=DATE:20260105\n") +
           "BEGIN:VEVENT\nUID:cut\nDTSTART;VALUE=DATE:20260106\n",
       {{"2026-01-05 x"}, {ReasonCode::NotClosed}, {}}},
      {"an outer END closes an event cut short",
       Calendar(Event("DTSTART;VALUE=DATE:20260105\n") +
                "BEGIN:VEVENT\nUID:cut\nDTSTART;VALUE=DATE:20260106\n"),
       {{"2026-01-05 x"}, {ReasonCode::NotClosed}, {}}},
      {"an event begun inside one ends it",
       Calendar("BEGIN:VEVENT\nUID:cut\nDTSTART;VALUE=DATE:20260106\n" +
                Event("DTSTART;VALUE=DATE:20260105\n")),
       {{"2026-01-05 x"}, {ReasonCode::NotClosed}, {}}},
      {"a misspelled END of an event closes it",
       Calendar("BEGIN:VEVENT\nUID:typo\nSUMMARY:t\nDTSTART;VALUE=DATE:20260106\nEND:VEVNT\n" +
                Event("DTSTART;VALUE=DATE:20260105\n")),
       {{"2026-01-06 t", "2026-01-05 x"}, {}, {6}}},
  };
  for (const Row& row : rows) EXPECT_EQ(ReadFile(row.file), row.want) << row.name;
}

}  // namespace
}  // namespace mirt::ical
