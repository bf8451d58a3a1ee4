// The iCalendar file's frame and events, written into one buffer.
#include "ical/export/ics_writer.h"

#include <algorithm>
#include <ctime>

#include "engine/base/civil.h"
#include "ical/export/ical_text.h"
#include "ical/own_uid.h"

namespace mirt::ical {

namespace {

std::string DateText(std::int64_t days) {
  std::string text;
  AppendDate(text, days);
  return text;
}

constexpr const char* kByDay[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

bool FallsOnRule(const EntryEvent& e, std::int64_t z) {
  const mirt::CivilDate c = mirt::CivilFromDays(z);
  switch (e.repeat) {
    case REPEAT_WEEKLY: return mirt::WeekdayFromDays(z) == e.weekday;
    case REPEAT_MONTHLY: return c.day == e.day;
    case REPEAT_YEARLY: return c.month == e.month && c.day == e.day;
    case REPEAT_NONE: break;
  }
  return false;
}

// True when the rule falls on exactly the entry's dates between its first and last one.
bool RuleGivesExactly(const EntryEvent& e) {
  if (e.repeat == REPEAT_NONE || e.dates.empty()) return false;
  std::size_t expected = 0;
  for (std::int64_t z = e.dates.front(); z <= e.dates.back(); ++z) {
    if (!FallsOnRule(e, z)) continue;
    if (expected >= e.dates.size() || e.dates[expected] != z) return false;
    ++expected;
  }
  return expected == e.dates.size();
}

// The rule's first day on or after `from` (within about four years for a 29 February).
std::int64_t FirstOccurrence(const EntryEvent& e, std::int64_t from) {
  for (std::int64_t z = from; z < from + 4 * 366 + 7 * 366; ++z)
    if (FallsOnRule(e, z)) return z;
  return e.dates.front();
}

}  // namespace

// By hand: this runs for every day of the range.
void AppendDigits(std::string& out, int value, int width) {
  char digits[16];
  char* end = digits + sizeof digits;
  char* p = end;
  unsigned magnitude = value < 0 ? 0u : static_cast<unsigned>(value);
  do {
    *--p = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  while (end - p < width && p > digits) *--p = '0';
  out.append(p, end);
}

void AppendDate(std::string& out, std::int64_t days) {
  const mirt::CivilDate c = mirt::CivilFromDays(days);
  AppendDigits(out, c.year, 4);
  AppendDigits(out, c.month, 2);
  AppendDigits(out, c.day, 2);
}

std::string StampNow() {
  // Seconds since 1970 UTC on both systems; std::chrono's clock would bring the thread
  // runtime into the Windows programs.
  const std::int64_t seconds = static_cast<std::int64_t>(std::time(nullptr));
  std::int64_t days = seconds / 86400, rest = seconds % 86400;
  if (rest < 0) rest += 86400, --days;
  std::string text = DateText(mirt::DaysFromCivil(1970, 1, 1) + days);
  text += 'T';
  AppendDigits(text, static_cast<int>(rest / 3600), 2);
  AppendDigits(text, static_cast<int>(rest / 60 % 60), 2);
  AppendDigits(text, static_cast<int>(rest % 60), 2);
  text += 'Z';
  return text;
}


IcsWriter::IcsWriter(std::string& out, const std::string& stamp)
    : out_(out), stampLine_("DTSTAMP:" + stamp + "\r\n") {}

void IcsWriter::Line(std::string_view line) { AppendContentLine(out_, line); }

void IcsWriter::BeginCalendar() {
  Line("BEGIN:VCALENDAR");
  Line("VERSION:2.0");
  Line("PRODID:-//Mirt95//mirtcal ics//JA");
  Line("CALSCALE:GREGORIAN");
  Line("NAME:Mirt95");
  Line("X-WR-CALNAME:Mirt95");
  Line("X-WR-TIMEZONE:Asia/Tokyo");
}

void IcsWriter::EndCalendar() { Line("END:VCALENDAR"); }

void IcsWriter::TokyoZone() {
  // Japan keeps one offset all year: one standard observance from the epoch on.
  for (const char* line : {"BEGIN:VTIMEZONE", "TZID:Asia/Tokyo", "BEGIN:STANDARD",
                           "DTSTART:19700101T000000", "TZOFFSETFROM:+0900", "TZOFFSETTO:+0900",
                           "TZNAME:JST", "END:STANDARD", "END:VTIMEZONE"})
    Line(line);
}

// "YYYYMMDDTHHMM00" of a day and a minute of it (1440 is the next day's midnight).
void IcsWriter::AppendLocalTime(std::int64_t day, int minutes) {
  AppendDate(out_, day + minutes / 1440);
  out_ += 'T';
  AppendDigits(out_, minutes % 1440 / 60, 2);
  AppendDigits(out_, minutes % 60, 2);
  out_ += "00";
}

// A timed entry's BEGIN, UID, DTSTAMP, start and end in Tokyo time: busy for its span.
// Without an end, or with an end equal to its start, it has no length (DTSTART alone).
void IcsWriter::BeginTimedEvent(const EntryEvent& e, std::int64_t day) {
  out_ += "BEGIN:VEVENT\r\n";
  Property("UID:", e.uid);
  out_ += stampLine_;
  out_ += "DTSTART;TZID=Asia/Tokyo:";
  AppendLocalTime(day, *e.startMinutes);
  if (e.endMinutes && *e.endMinutes != *e.startMinutes) {
    out_ += "\r\nDTEND;TZID=Asia/Tokyo:";
    const int end = *e.endMinutes > *e.startMinutes ? *e.endMinutes : *e.endMinutes + 1440;
    AppendLocalTime(day, end);
  }
  out_ += "\r\nTRANSP:OPAQUE\r\n";
}

// BEGIN, UID, DTSTAMP and the day as DTSTART with DTEND the next day. These lines are
// short, well under the fold, and go straight to the output.
void IcsWriter::BeginDayEvent(std::string_view uid, std::int64_t day) {
  out_ += "BEGIN:VEVENT\r\n";
  Property("UID:", uid);
  out_ += stampLine_;
  out_ += "DTSTART;VALUE=DATE:";
  AppendDate(out_, day);
  out_ += "\r\nDTEND;VALUE=DATE:";
  AppendDate(out_, day + 1);
  // An all-day mark never makes the day busy.
  out_ += "\r\nTRANSP:TRANSPARENT\r\n";
}

// A property whose value needs no escaping.
void IcsWriter::Property(std::string_view nameAndColon, std::string_view value) {
  scratch_ = nameAndColon;
  scratch_ += value;
  Line(scratch_);
}

void IcsWriter::Text(std::string_view name, std::string_view utf8) {
  scratch_ = name;
  scratch_ += ':';
  AppendIcalText(scratch_, utf8, replaced_);
  Line(scratch_);
}

void IcsWriter::EndEvent() {
  out_ += "END:VEVENT\r\n";
}

void IcsWriter::DayEvent(std::string_view uid, std::int64_t day, std::string_view summary,
                         std::string_view description) {
  BeginDayEvent(uid, day);
  Text("SUMMARY", summary);
  if (!description.empty()) Text("DESCRIPTION", description);
  EndEvent();
}

void IcsWriter::Entry(const EntryEvent& e, std::int64_t anchor) {
  auto begin = [&](std::int64_t day) {
    if (e.startMinutes) BeginTimedEvent(e, day);
    else BeginDayEvent(e.uid, day);
  };
  if (RuleGivesExactly(e)) {
    // The rule from its first day on or after the anchor, without an end: the file's
    // entry repeats for as long as it stands, whatever range is exported.
    begin(FirstOccurrence(e, std::min(anchor, e.dates.front())));
    std::string rule = "RRULE:FREQ=";
    switch (e.repeat) {
      case REPEAT_YEARLY:
        rule += "YEARLY;BYMONTH=" + std::to_string(e.month) + ";BYMONTHDAY=" + std::to_string(e.day);
        break;
      case REPEAT_MONTHLY: rule += "MONTHLY;BYMONTHDAY=" + std::to_string(e.day); break;
      default: rule += std::string("WEEKLY;BYDAY=") + kByDay[e.weekday]; break;
    }
    Line(rule);
  } else {
    begin(e.dates.front());
    if (e.dates.size() > 1) {
      std::string rdate = e.startMinutes ? "RDATE;TZID=Asia/Tokyo:" : "RDATE;VALUE=DATE:";
      for (std::size_t i = 1; i < e.dates.size(); ++i) {
        if (i > 1) rdate += ',';
        AppendDate(rdate, e.dates[i]);
        if (!e.startMinutes) continue;
        rdate += 'T';
        AppendDigits(rdate, *e.startMinutes / 60, 2);
        AppendDigits(rdate, *e.startMinutes % 60, 2);
        rdate += "00";
      }
      Line(rdate);
    }
  }
  Text("SUMMARY", e.summary);
  if (!e.description.empty()) Text("DESCRIPTION", e.description);
  if (!e.tabbedText.empty()) Text(kTabbedTextProperty, e.tabbedText);
  EndEvent();
}

}  // namespace mirt::ical
