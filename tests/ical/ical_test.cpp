// The iCalendar reader: content lines, recurrence rules (RFC 5545's own examples among
// them), time zones carried and defined, entry texts and the writing into files.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/base/civil.h"
#include "engine/base/sjis_literal.h"
#include "ical/component.h"
#include "ical/content_line.h"
#include "ical/import_files.h"
#include "ical/import_plan.h"
#include "ical/import_run.h"
#include "ical/import_undo.h"
#include "ical/recurrence_rule.h"
#include "ical/time_zone.h"
#include "schedule/entry_text.h"

namespace mirt::ical {
namespace {

// Turns a date into the day number that rules, ranges and occurrences use, so that tests can do
// arithmetic such as d += 7 on it.
std::int64_t Day(int y, int m, int d) { return DaysFromCivil(y, m, d); }

TEST(IcalContentLines, UnfoldsSplitsAndUnquotes) {
  // Mixes a bare CR, a bare LF and CRLF as line ends. The byte order mark is a literal of its own
  // because the B and E of BEGIN are hex digits and would be drawn into the last \x escape.
  const std::string bytes =
      "\xEF\xBB\xBF" "BEGIN:VCALENDAR\rSUMMARY;LANGUAGE=ja:first\r\n  half\n"
      "DTSTART;TZID=\"Tokyo; Osaka: JP\":20260105T100000\r\n\r\n\tX\r\nbroken line\r\n"
      "DESCRIPTION:a\\, b\\; c\\\\ d\\nnext\r\n";
  const std::vector<Property> p = ReadContentLines(bytes);
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0].name, "BEGIN");
  // Unfolding drops the line end and one blank. The second of the two blanks belongs to the text
  // and keeps the words apart.
  EXPECT_EQ(p[1].value, "first half");
  EXPECT_EQ(p[1].Param("LANGUAGE"), "ja");
  // Inside quotes neither the semicolon nor the colon ends the parameter, and the quotes
  // themselves are dropped.
  EXPECT_EQ(p[2].Param("TZID"), "Tokyo; Osaka: JP");
  EXPECT_EQ(p[2].value, "20260105T100000X");  // folded across a blank line
  EXPECT_TRUE(p[3].broken);
  EXPECT_EQ(p[3].line, 7);
  // The reader leaves the value escaped, so a caller that wants text passes it through
  // UnescapeText.
  EXPECT_EQ(UnescapeText(p[4].value), "a, b; c\\ d\nnext");
}

TEST(IcalComponents, PairsBeginAndEnd) {
  std::vector<Component> calendars;
  Reason problem;
  // The line "bad" has no colon and does not make the read fail: the event open at that point
  // keeps its number, 4. The word between the two calendars is passed over as well.
  ASSERT_TRUE(ReadCalendars("BEGIN:VCALENDAR\nBEGIN:VEVENT\nUID:a\nbad\nEND:VEVENT\nEND:VCALENDAR\n"
                            "between\nBEGIN:VCALENDAR\nEND:VCALENDAR\n",
                            calendars, problem));
  ASSERT_EQ(calendars.size(), 2u);
  ASSERT_EQ(calendars[0].children.size(), 1u);
  EXPECT_EQ(calendars[0].children[0].brokenLine, 4);
  EXPECT_EQ(calendars[0].children[0].Find("UID")->value, "a");
  struct Bad {
    const char* text;
    ReasonCode code;
    int line;
    const char* property;
    const char* value;
  };
  const Bad bads[] = {
      {"", ReasonCode::NoCalendar, 0, "", ""},
      {"BEGIN:VEVENT\nEND:VEVENT\n", ReasonCode::OutsideCalendar, 1, "VEVENT", ""},
  };
  for (const Bad& b : bads) {
    // Cleared before each case, so that a reason left from the case before cannot satisfy the
    // checks.
    problem = {};
    EXPECT_FALSE(ReadCalendars(b.text, calendars, problem)) << b.text;
    EXPECT_EQ(problem.code, b.code) << b.text;
    EXPECT_EQ(problem.line, b.line) << b.text;
    EXPECT_EQ(problem.property, b.property) << b.text;
    EXPECT_EQ(problem.value, b.value) << b.text;
  }
  // An END that closes nothing open is passed over; the file's end closes what is open.
  const Bad passed[] = {
      {"BEGIN:VCALENDAR\n", ReasonCode::None, 0, "", ""},
      {"BEGIN:VCALENDAR\nEND:VEVENT\n", ReasonCode::EndUnmatched, 2, "VCALENDAR", "VEVENT"},
      {"BEGIN:VCALENDAR\nEND:VCALENDAR\nEND:x\n", ReasonCode::EndUnmatched, 3, "", "x"},
  };
  for (const Bad& b : passed) {
    ASSERT_TRUE(ReadCalendars(b.text, calendars, problem)) << b.text;
    // The vector still holds the result of the previous read. A size of 1 in each round shows that
    // a read replaces the old calendars and does not add to them.
    ASSERT_EQ(calendars.size(), 1u) << b.text;
    EXPECT_EQ(calendars[0].cutShort, b.line == 0) << b.text;  // a stray END: its own, misspelled
    ASSERT_EQ(calendars[0].skipped.size(), b.code == ReasonCode::None ? 0u : 1u) << b.text;
    if (b.code == ReasonCode::None) continue;
    EXPECT_EQ(calendars[0].skipped[0].code, b.code) << b.text;
    EXPECT_EQ(calendars[0].skipped[0].line, b.line) << b.text;
    // The property names the component open at the stray END and the value is the name that END
    // carried. After the calendar has closed nothing is open, so the property is empty, yet the
    // note still goes to that calendar.
    EXPECT_EQ(calendars[0].skipped[0].property, b.property) << b.text;
    EXPECT_EQ(calendars[0].skipped[0].value, b.value) << b.text;
  }
}

struct RuleCase {
  const char* rule;
  // The first day of the event and the last day asked for. The last day counts: INTERVAL=10 from 1
  // January, asked to the 31st, gives the 31st too.
  std::int64_t start, last;
  std::vector<std::int64_t> days;
};

TEST(IcalRecurrence, GivesTheDaysOfTheRule) {
  // Lies beyond the days expected from the rules with a COUNT, so that COUNT ends those lists and
  // not the range.
  const std::int64_t far = Day(2030, 12, 31);
  // In the WKST pair, 5 August 1997 is a Tuesday. Weeks from Monday put it with Sunday the 10th,
  // and the next week used is 18 to 24 August. Weeks from Sunday put it with the 3rd, which is
  // before the start, and the next week used begins on the 17th. A date that a month or year lacks
  // is left out and not moved: from 31 January, COUNT=3 gives January, March and May, and 29
  // February returns after four years. Missing dates do not use up the COUNT.
  const RuleCase cases[] = {
      // RFC 5545's WKST example: the same rule with weeks from Monday or from Sunday
      {"FREQ=WEEKLY;INTERVAL=2;COUNT=4;BYDAY=TU,SU;WKST=MO", Day(1997, 8, 5), far,
       {Day(1997, 8, 5), Day(1997, 8, 10), Day(1997, 8, 19), Day(1997, 8, 24)}},
      {"FREQ=WEEKLY;INTERVAL=2;COUNT=4;BYDAY=TU,SU;WKST=SU", Day(1997, 8, 5), far,
       {Day(1997, 8, 5), Day(1997, 8, 17), Day(1997, 8, 19), Day(1997, 8, 31)}},
      // RFC 5545: the last weekday of the month
      {"FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1;COUNT=3", Day(2026, 1, 1), far,
       {Day(2026, 1, 30), Day(2026, 2, 27), Day(2026, 3, 31)}},
      {"FREQ=MONTHLY;BYDAY=-1FR", Day(2026, 1, 1), Day(2026, 3, 31),
       {Day(2026, 1, 30), Day(2026, 2, 27), Day(2026, 3, 27)}},
      {"FREQ=YEARLY;BYMONTH=11;BYDAY=4TH;COUNT=2", Day(2026, 1, 1), far,
       {Day(2026, 11, 26), Day(2027, 11, 25)}},
      {"FREQ=YEARLY;BYDAY=20MO;COUNT=1", Day(2026, 1, 1), far, {Day(2026, 5, 18)}},
      {"FREQ=MONTHLY;BYMONTHDAY=-1;COUNT=3", Day(2026, 1, 15), far,
       {Day(2026, 1, 31), Day(2026, 2, 28), Day(2026, 3, 31)}},
      {"FREQ=MONTHLY;COUNT=3", Day(2026, 1, 31), far,
       {Day(2026, 1, 31), Day(2026, 3, 31), Day(2026, 5, 31)}},
      {"FREQ=YEARLY;COUNT=2", Day(2024, 2, 29), far, {Day(2024, 2, 29), Day(2028, 2, 29)}},
      {"FREQ=DAILY;COUNT=3", Day(2026, 1, 30), far,
       {Day(2026, 1, 30), Day(2026, 1, 31), Day(2026, 2, 1)}},
      {"FREQ=DAILY;INTERVAL=10", Day(2026, 1, 1), Day(2026, 1, 31),
       {Day(2026, 1, 1), Day(2026, 1, 11), Day(2026, 1, 21), Day(2026, 1, 31)}},
      // COUNT counts from the start, also before the last day asked for
      {"FREQ=WEEKLY;COUNT=10", Day(2026, 1, 5), Day(2026, 1, 20),
       {Day(2026, 1, 5), Day(2026, 1, 12), Day(2026, 1, 19)}},
      {"FREQ=MONTHLY;BYMONTH=1,7;BYMONTHDAY=1,15;COUNT=5", Day(2026, 1, 1), far,
       {Day(2026, 1, 1), Day(2026, 1, 15), Day(2026, 7, 1), Day(2026, 7, 15), Day(2027, 1, 1)}},
  };
  for (const RuleCase& c : cases) {
    RecurrenceRule rule;
    Reason problem;
    ASSERT_TRUE(ParseRecurrenceRule(c.rule, rule, problem))
        << c.rule << ": " << static_cast<int>(problem.code);
    std::vector<std::int64_t> days;
    // The third argument is the day of UNTIL. INT64_MAX / 4 is later than any last day here, so it
    // never ends a list.
    ASSERT_TRUE(ExpandRule(rule, c.start, INT64_MAX / 4, c.last, days)) << c.rule;
    EXPECT_EQ(days, c.days) << c.rule;
  }
  RecurrenceRule rule;
  Reason problem;
  ASSERT_TRUE(ParseRecurrenceRule("FREQ=DAILY", rule, problem));
  std::vector<std::int64_t> days;
  // UNTIL's day is handed over as a day number beside the rule and is itself included, so 1 to 3
  // January gives three days although the range runs to 2030.
  ASSERT_TRUE(ExpandRule(rule, Day(2026, 1, 1), Day(2026, 1, 3), far, days));  // UNTIL's day
  EXPECT_EQ(days.size(), 3u);
}

TEST(IcalRecurrence, RefusesWhatItDoesNotKnow) {
  struct Bad {
    const char* text;
    ReasonCode code;
    const char* property;
    const char* value;
  };
  // A reason gives the part at fault as property and its text as value. Where the part's name is
  // itself the trouble, as in COUNT without a value, it is the value and the property stays empty.
  // COUNT=0, BYMONTHDAY=32 and 0MO are well formed but out of range. COUNT and UNTIL can each be
  // read but may not stand together.
  const Bad bads[] = {
      {"FREQ=HOURLY", ReasonCode::RuleFrequencyUnsupported, "", "HOURLY"},
      {"FREQ=DAILY;BYHOUR=3", ReasonCode::RulePartUnsupported, "BYHOUR", ""},
      {"FREQ=WEEKLY;BYDAY=XX", ReasonCode::RulePartUnreadable, "BYDAY", "XX"},
      {"FREQ=DAILY;COUNT=0", ReasonCode::RulePartUnreadable, "COUNT", "0"},
      {"FREQ=DAILY;COUNT=2;UNTIL=20260101", ReasonCode::RuleCountAndUntil, "", ""},
      {"INTERVAL=2", ReasonCode::RuleWithoutFrequency, "", ""},
      {"FREQ=MONTHLY;BYMONTHDAY=32", ReasonCode::RulePartUnreadable, "BYMONTHDAY", "32"},
      {"FREQ=MONTHLY;BYDAY=0MO", ReasonCode::RulePartUnreadable, "BYDAY", "0MO"},
      {"FREQ=DAILY;UNTIL=2026", ReasonCode::RulePartUnreadable, "UNTIL", "2026"},
      {"FREQ=DAILY;COUNT", ReasonCode::RulePartWithoutValue, "", "COUNT"},
  };
  for (const Bad& b : bads) {
    RecurrenceRule rule;
    Reason problem;
    EXPECT_FALSE(ParseRecurrenceRule(b.text, rule, problem)) << b.text;
    EXPECT_EQ(problem.code, b.code) << b.text;
    EXPECT_EQ(problem.property, b.property) << b.text;
    EXPECT_EQ(problem.value, b.value) << b.text;
  }
}

// Seconds of a UTC moment, counted from the same day zero as Day, so it can be compared with what
// TimeZone takes and returns.
std::int64_t Utc(int y, int m, int d, int hh, int mm) {
  return Day(y, m, d) * kDaySeconds + hh * 3600 + mm * 60;
}

TEST(IcalTimeZones, CarriedZonesFollowTheirRules) {
  // The moments come in pairs one minute apart around a change, to pin the exact minute at which
  // the offset switches. Sydney has its summer offset in January, and the last name shows that a
  // prefix before the zone's own name is accepted.
  struct Case {
    const char* zone;
    std::int64_t utc;
    int hours;  // offset in hours
  } cases[] = {
      {"Asia/Tokyo", Utc(2026, 7, 1, 0, 0), 9},
      {"UTC", Utc(2026, 7, 1, 0, 0), 0},
      {"America/New_York", Utc(2026, 1, 15, 12, 0), -5},
      {"America/New_York", Utc(2026, 7, 1, 12, 0), -4},
      {"America/New_York", Utc(2026, 3, 8, 6, 59), -5},  // 01:59 EST
      {"America/New_York", Utc(2026, 3, 8, 7, 0), -4},   // 02:00 EST is 03:00 EDT
      {"America/New_York", Utc(2026, 11, 1, 5, 59), -4},
      {"America/New_York", Utc(2026, 11, 1, 6, 0), -5},
      {"Europe/Berlin", Utc(2026, 3, 29, 0, 59), 1},
      {"Europe/Berlin", Utc(2026, 3, 29, 1, 0), 2},
      {"Europe/London", Utc(2026, 10, 25, 0, 59), 1},
      {"Europe/London", Utc(2026, 10, 25, 1, 0), 0},
      {"Australia/Sydney", Utc(2026, 1, 10, 0, 0), 11},
      {"Australia/Sydney", Utc(2026, 6, 10, 0, 0), 10},
      {"/mozilla.org/20070129_1/Europe/Berlin", Utc(2026, 7, 1, 0, 0), 2},
  };
  // New York on 1 November 2026 shows the second branch below: 06:00 UTC is 01:00 on the wall at
  // -5, but 05:00 UTC was also 01:00, at -4. The offset an hour earlier is the larger one, so the
  // wall time reads back as 05:00 UTC, an hour before the moment it came from.
  for (const Case& c : cases) {
    TimeZone zone;
    // The second argument is the day up to which the zone's changes are needed. It has to lie past
    // the moments asked for below.
    ASSERT_TRUE(TimeZone::Known(c.zone, Day(2030, 1, 1), zone)) << c.zone;
    EXPECT_EQ(zone.OffsetAtUtc(c.utc), c.hours * 3600) << c.zone << " " << c.utc;
    // the wall time of that moment reads back to it, but in the hour a clock goes back
    // twice, which reads as the first time
    if (zone.OffsetAtUtc(c.utc - 3600) <= zone.OffsetAtUtc(c.utc))
      EXPECT_EQ(zone.WallToUtc(zone.UtcToWall(c.utc)), c.utc) << c.zone;
    else
      EXPECT_EQ(zone.WallToUtc(zone.UtcToWall(c.utc)), c.utc - 3600) << c.zone;
  }
  TimeZone zone;
  EXPECT_FALSE(TimeZone::Known("Mars/Olympus", Day(2030, 1, 1), zone));
  // A city without its region is not enough, although Europe/Berlin is found even behind a prefix.
  EXPECT_FALSE(TimeZone::Known("Berlin", Day(2030, 1, 1), zone));
}

TEST(IcalTimeZones, ADefinedZoneAgreesWithTheCarriedOne) {
  // The DTSTART of each part is a wall time at its TZOFFSETFROM, the offset in force just before
  // the change.
  const char* text =
      "BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:Eastern\r\n"
      "BEGIN:DAYLIGHT\r\nDTSTART:20070311T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
      "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\n"
      "BEGIN:STANDARD\r\nDTSTART:20071104T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
      "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\nEND:VCALENDAR\r\n";
  std::vector<Component> calendars;
  Reason problem;
  ASSERT_TRUE(ReadCalendars(text, calendars, problem));
  TimeZone defined, carried;
  ASSERT_TRUE(TimeZone::FromComponent(calendars[0].children[0], Day(2030, 1, 1), defined, problem))
      << static_cast<int>(problem.code);
  ASSERT_TRUE(TimeZone::Known("America/New_York", Day(2030, 1, 1), carried));
  // Begins in 2008 because the defined rules start in 2007, and ends before the last day both
  // zones were built for. The 17 odd seconds make the samples drift: eight steps are a day and 136
  // seconds, so the time of day varies over the years. ASSERT stops at the first difference, where
  // EXPECT could report thousands.
  for (std::int64_t t = Utc(2008, 1, 1, 0, 0); t < Utc(2029, 12, 31, 0, 0); t += 3 * 3600 + 17)
    ASSERT_EQ(defined.OffsetAtUtc(t), carried.OffsetAtUtc(t)) << t;
  // A zone with neither a STANDARD nor a DAYLIGHT part has no offset to give and is refused.
  Component empty;
  empty.name = "VTIMEZONE";
  EXPECT_FALSE(TimeZone::FromComponent(empty, Day(2030, 1, 1), defined, problem));
  EXPECT_EQ(problem.code, ReasonCode::ZoneWithoutParts);
}

// A zone built once is kept by its whole content and its last day: a zone of the same
// name with other rules, or asked for further ahead, is built anew.
TEST(IcalTimeZones, ABuiltZoneIsTakenAgainOnlyForTheSameRulesAndRange) {
  // Takes the winter offset and the summer offset. The STANDARD part uses them the other way
  // round, since it changes back. TZID is the same for any pair, so the name cannot tell two zones
  // apart.
  auto zoneText = [](const char* from, const char* to) {
    return std::string("BEGIN:VCALENDAR\r\nBEGIN:VTIMEZONE\r\nTZID:Office\r\n"
                       "BEGIN:DAYLIGHT\r\nDTSTART:20070311T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
                       "TZOFFSETFROM:") + from + "\r\nTZOFFSETTO:" + to + "\r\nEND:DAYLIGHT\r\n"
           "BEGIN:STANDARD\r\nDTSTART:20071104T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY=1SU\r\n"
           "TZOFFSETFROM:" + to + "\r\nTZOFFSETTO:" + from + "\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\nEND:VCALENDAR\r\n";
  };
  struct Case {
    const char *from, *to;
    std::int64_t lastDay, utc;
    int hours;
  };
  // The order matters, since a zone kept from an earlier case could wrongly serve a later one. The
  // second case has the first one's name and last day but other offsets. The fourth asks about
  // July 2060 with a zone built to 2030, whose last change was to winter time, hence -5. The fifth
  // has the same rules built to 2061 and must give -4. The sixth repeats the first.
  const Case cases[] = {
      {"-0500", "-0400", Day(2030, 1, 1), Utc(2026, 7, 1, 12, 0), -4},
      {"+0100", "+0200", Day(2030, 1, 1), Utc(2026, 7, 1, 12, 0), 2},
      {"-0500", "-0400", Day(2030, 1, 1), Utc(2026, 1, 1, 12, 0), -5},
      {"-0500", "-0400", Day(2030, 1, 1), Utc(2060, 7, 1, 12, 0), -5},  // past the last change built
      {"-0500", "-0400", Day(2061, 1, 1), Utc(2060, 7, 1, 12, 0), -4},
      {"-0500", "-0400", Day(2030, 1, 1), Utc(2026, 7, 1, 12, 0), -4},
  };
  for (const Case& c : cases) {
    std::vector<Component> calendars;
    Reason problem;
    ASSERT_TRUE(ReadCalendars(zoneText(c.from, c.to), calendars, problem));
    TimeZone zone;
    ASSERT_TRUE(TimeZone::FromComponent(calendars[0].children[0], c.lastDay, zone, problem));
    EXPECT_EQ(zone.OffsetAtUtc(c.utc), c.hours * 3600) << c.from << " " << c.utc;
  }
}

TEST(IcalEntryText, TheLineRules) {
  Occurrence o;
  // An entry is a single line of its file, so the CRLF becomes one blank and the tab another.
  o.summary = "会議\r\n資料\t持参";
  o.location = "本社";
  o.timed = true;
  // Minutes since midnight: 545 is written as 09:05, with both parts padded to two digits.
  o.minutes = 9 * 60 + 5;
  EXPECT_EQ(EntryTextOf(o), std::string("09:05 ") + Sjis(u8"会議 資料 持参(本社)").c_str());
  o.timed = false;
  o.location.clear();
  // A line that begins with a colon is a day heading in the schedule files, so a blank is put
  // before it. The emoji, which Shift-JIS lacks, and the control character each become one 〓. The
  // minutes are still set but not shown, as timed is false.
  o.summary = ":x \U0001F600\x01";
  EXPECT_EQ(EntryTextOf(o), std::string(" :x ") + Sjis(u8"〓〓").c_str());
  // no summary: the calendar's words for it, before the location
  o.summary.clear();
  EXPECT_EQ(EntryTextOf(o), Sjis(u8"(無題)").c_str());
  EXPECT_EQ(EntryTextOf(o, UntitledText(1)), "(untitled)");
  o.location = "本社";
  o.timed = true;
  EXPECT_EQ(EntryTextOf(o, UntitledText(0)), std::string("09:05 ") + Sjis(u8"(無題)(本社)").c_str());
  o.location.clear();
  o.timed = false;
  // cut at the line limit on a character's edge, with 〓 at the cut
  o.summary = "a";
  // Each あ takes two bytes in Shift-JIS. The single "a" before them puts them at odd offsets, so a
  // cut at an even byte count would split one.
  for (int i = 0; i < 2000; ++i) o.summary += "あ";
  const std::string cut = EntryTextOf(o);
  EXPECT_LE(cut.size(), kMaxEntryBytes);
  // One byte may stay unused when the next two-byte character no longer fits below the limit.
  EXPECT_GE(cut.size(), kMaxEntryBytes - 1);
  EXPECT_EQ(cut.substr(cut.size() - 2), Sjis(u8"〓").c_str());
  EXPECT_EQ(cut.substr(cut.size() - 4, 2), Sjis(u8"あ").c_str());
}

// A store in memory that can refuse to replace one file.
class MemoryStore : public FileStore {
 public:
  // A missing file reads as empty and succeeds, which lets an import create files that are not
  // there yet.
  bool Read(const std::string& path, std::string& bytes, std::string&) override {
    auto it = files.find(path);
    bytes = it == files.end() ? std::string() : it->second;
    return true;
  }
  bool Replace(const std::string& path, std::string_view bytes, std::string& reason) override {
    // A refusal leaves the old content in place and is not counted in writes.
    if (path == refused) {
      reason = "disk full";
      return false;
    }
    files[path] = std::string(bytes);
    ++writes;
    return true;
  }
  bool Remove(const std::string& path, std::string&) override {
    files.erase(path);
    return true;
  }
  std::map<std::string, std::string> files;
  std::string refused;
  int writes = 0;
};

TEST(IcalImportFiles, AddsOnceKeepsTheRestAndTellsWhatFailed) {
  PathSection path{};
  std::snprintf(path.scheduleDir, sizeof path.scheduleDir, "%s", "D");
  const std::string jan = FamilyFileName(path, FAMILY_ONE_OFF, 2026, 1);
  const std::string feb = FamilyFileName(path, FAMILY_ONE_OFF, 2026, 2);
  const std::string weekly = FamilyFileName(path, FAMILY_WEEKLY, 0, 0);
  MemoryStore store;
  store.files[jan] = "head\n:3\nold\n:9\nnine";  // LF, no line end at the end
  // One inner list for each event. The last number is the day of the month, or the weekday for the
  // weekly family. The entry "new" for 5 January is planned twice, so the second event must find
  // the line that the first one added in the same run.
  const std::vector<std::vector<PlannedEntry>> plan = {
      {{FAMILY_ONE_OFF, 2026, 1, 3, "old"}, {FAMILY_ONE_OFF, 2026, 1, 5, "new"}},
      {{FAMILY_ONE_OFF, 2026, 1, 9, "more"}, {FAMILY_ONE_OFF, 2026, 1, 5, "new"}},
      {{FAMILY_WEEKLY, 0, 0, 2, "gym"}},
      {{FAMILY_ONE_OFF, 2026, 2, 1, "lost"}},
  };
  store.refused = feb;
  // Stands for a lock that is free: it runs the change at once and reports that it ran.
  const auto always = [](const std::function<void()>& change) {
    change();
    return true;
  };
  ImportWrite w = WriteEntries(path, plan, store, always);
  // The section for the 5th goes between 3 and 9. Old lines keep their LF and new ones get CRLF,
  // and "nine" is given a line end first, or "more" would run on from it.
  EXPECT_EQ(store.files[jan], "head\n:3\nold\n:5\r\nnew\r\n:9\nnine\r\nmore\r\n");
  EXPECT_EQ(store.files[weekly], ":2\r\ngym\r\n");
  ASSERT_EQ(w.outcomes.size(), 4u);
  EXPECT_EQ(w.outcomes[0], (std::vector<EntryOutcome>{ENTRY_ALREADY_THERE, ENTRY_ADDED}));
  EXPECT_EQ(w.outcomes[1], (std::vector<EntryOutcome>{ENTRY_ADDED, ENTRY_ALREADY_THERE}));
  EXPECT_EQ(w.outcomes[3], (std::vector<EntryOutcome>{ENTRY_NOT_WRITTEN}));
  ASSERT_EQ(w.failures.size(), 1u);
  EXPECT_EQ(w.failures[0].path, feb);
  EXPECT_EQ(w.failures[0].reason, "disk full");
  // again: nothing written at all
  const int writes = store.writes;
  // February is still refused here and adds nothing to the count, while the other files already
  // hold their lines.
  w = WriteEntries(path, plan, store, always);
  EXPECT_EQ(store.writes, writes);
  EXPECT_EQ(w.outcomes[0][1], ENTRY_ALREADY_THERE);
  // a lock that cannot be had leaves every file as it is
  const auto busy = [](const std::function<void()>&) { return false; };
  // With no file refused any more, the failure below can come from the lock alone.
  store.refused.clear();
  w = WriteEntries(path, {{{FAMILY_ONE_OFF, 2026, 3, 1, "x"}}}, store, busy);
  ASSERT_EQ(w.failures.size(), 1u);
  EXPECT_NE(w.failures[0].reason.find("another program"), std::string::npos);
  EXPECT_EQ(store.writes, writes);
}

// What an import tells of the lines it writes: how many, the days of the one-off ones and
// their first and last; a dry run tells the same and writes nothing.
TEST(IcalImportRun, TellsTheLinesAndTheDaysItWritesAndADryRunWritesNothing) {
  PathSection path{};
  std::snprintf(path.scheduleDir, sizeof path.scheduleDir, "%s", "D");
  // The uid serves as the summary too. The extra text must be whole lines with their CRLF, as it
  // is placed directly before SUMMARY.
  auto event = [](const char* uid, const char* start, const char* more = "") {
    return std::string("BEGIN:VEVENT\r\nUID:") + uid + "\r\nDTSTART;VALUE=DATE:" + start +
           "\r\n" + more + "SUMMARY:" + uid + "\r\nEND:VEVENT\r\n";
  };
  // Events b and c share a day, and d covers three days. That makes 1 + 1 + 1 + 3 one-off lines on
  // five days, and w adds a seventh line without adding a day.
  const std::string ics = "BEGIN:VCALENDAR\r\n" + event("a", "20260120") + event("b", "20260105") +
                          event("c", "20260105") +
                          event("d", "20260226", "RRULE:FREQ=DAILY;COUNT=3\r\n") +
                          event("w", "20250106", "RRULE:FREQ=WEEKLY\r\n") + "END:VCALENDAR\r\n";
  const ImportRange range{Day(2026, 1, 1), Day(2026, 3, 31)};
  const auto always = [](const std::function<void()>& change) {
    change();
    return true;
  };
  MemoryStore store;
  DryStore dry(store);
  // The dry run comes first, while the store is empty. After the real one it would find the lines
  // already there and count none.
  const ImportSummary would = ImportCalendar(ics, path, range, dry, always);
  EXPECT_TRUE(store.files.empty());
  EXPECT_EQ(store.writes, 0);
  const ImportSummary done = ImportCalendar(ics, path, range, store, always);
  for (const ImportSummary& s : {would, done}) {
    EXPECT_EQ(s.imported, 5);
    EXPECT_EQ(s.linesAdded, 7);  // the weekly one is one line of the weekly file
    EXPECT_EQ(s.daysAdded, 5);   // 5 and 20 January, 26 to 28 February
    EXPECT_EQ(s.firstDayAdded, Day(2026, 1, 5));
    EXPECT_EQ(s.lastDayAdded, Day(2026, 2, 28));
  }
  const ImportSummary again = ImportCalendar(ics, path, range, store, always);
  // Counts events, so it is 5 although they stand for seven lines.
  EXPECT_EQ(again.alreadyThere, 5);
  EXPECT_EQ(again.linesAdded, 0);
  EXPECT_EQ(again.daysAdded, 0);
}

TEST(IcalImportPlan, RepeatingEventsGoToTheirFileOnlyWhenTheDaysAgree) {
  EventDays weekly;
  weekly.repeats = true;
  weekly.frequency = FREQ_WEEKLY;
  // Gives the four Mondays 5, 12, 19 and 26 January.
  for (std::int64_t d = Day(2026, 1, 5); d <= Day(2026, 1, 31); d += 7)
    weekly.occurrences.push_back({d, false, 0, "gym", "", std::nullopt, false});
  // The range holds no Monday without an occurrence, so one weekly line shows exactly these days.
  std::vector<PlannedEntry> p = PlanEntries(weekly, Day(2026, 1, 1), Day(2026, 1, 31));
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].family, FAMILY_WEEKLY);
  EXPECT_EQ(p[0].number, 1);
  // a range that begins before the first occurrence: the weekly file would show more
  p = PlanEntries(weekly, Day(2025, 12, 1), Day(2026, 1, 31));
  EXPECT_EQ(p.size(), 4u);
  EXPECT_EQ(p[0].family, FAMILY_ONE_OFF);
  // an INTERVAL, or texts that differ, never go into the weekly file
  weekly.interval = 2;
  EXPECT_EQ(PlanEntries(weekly, Day(2026, 1, 1), Day(2026, 1, 31)).size(), 4u);
  weekly.interval = 1;
  weekly.occurrences[1].summary = "other";
  EXPECT_EQ(PlanEntries(weekly, Day(2026, 1, 1), Day(2026, 1, 31)).size(), 4u);
  // a yearly event of one day in a short range stays yearly, never weekly
  EventDays yearly;
  yearly.repeats = true;
  yearly.frequency = FREQ_YEARLY;
  yearly.occurrences.push_back({Day(2026, 8, 17), false, 0, "x", "", std::nullopt, false});
  // 17 August 2026 is the one Monday from the 15th to the 20th, so a weekly line would agree with
  // the days as well. The event's own frequency decides.
  p = PlanEntries(yearly, Day(2026, 8, 15), Day(2026, 8, 20));
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].family, FAMILY_YEARLY);
  EXPECT_EQ(p[0].month, 8);
  EXPECT_EQ(p[0].number, 17);
}

}  // namespace
}  // namespace mirt::ical
