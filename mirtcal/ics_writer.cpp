// The iCalendar file's frame and events, written into one buffer.
#include "mirtcal/ics_writer.h"

#include <chrono>

#include "engine/base/civil.h"
#include "mirtcal/ical_text.h"

namespace mirtcal {

namespace {

// Writes all-day events as iCalendar text into one buffer that is passed to the sink in large
// pieces. The caller opens with BeginCalendar, adds whole events and closes with EndCalendar,
// which also sends what is left. Each event starts in BeginDayEvent and ends in EndEvent, where a
// full buffer is flushed. A repeating entry becomes a single event with an RRULE when that rule
// gives exactly its dates, else with the dates listed in an RDATE.
std::string DateText(std::int64_t days) {
  std::string text;
  AppendDate(text, days);
  return text;
}

// Indexed by the entry's weekday, so 0 has to mean Sunday.
constexpr const char* kByDay[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};

// The days between the first and the last date on which the rule falls, counted as the
// rule steps; equal to the entry's dates exactly when RRULE describes them.
bool RuleGivesExactly(const EntryEvent& e) {
  if (e.dates.size() < 2) return false;
  const mirt::CivilDate first = mirt::CivilFromDays(e.dates.front());
  const mirt::CivilDate last = mirt::CivilFromDays(e.dates.back());
  std::size_t expected = 0;
  switch (e.repeat) {
    case REPEAT_YEARLY:
      // Years without the date are not counted, as an RRULE skips them too: 29 February from 2024
      // to 2032 gives 3.
      for (int y = first.year; y <= last.year; ++y)
        expected += mirt::IsExistingDate(y, e.month, e.day) ? 1 : 0;
      break;
    case REPEAT_MONTHLY:
      // Months too short for the day are skipped: day 31 from January to May gives 3, for January,
      // March and May.
      for (int y = first.year, m = first.month; y < last.year || (y == last.year && m <= last.month);
           m == 12 ? (m = 1, ++y) : ++m)
        expected += e.day <= mirt::DaysInMonth(y, m) ? 1 : 0;
      break;
    case REPEAT_WEEKLY:
      // Both ends count: dates 14 days apart give 14 / 7 + 1 = 3.
      expected = static_cast<std::size_t>((e.dates.back() - e.dates.front()) / 7 + 1);
      break;
    case REPEAT_NONE: return false;
  }
  if (expected != e.dates.size()) return false;
  // The right count is not enough, since one date may have been moved off the rule. With dates in
  // ascending order and none twice, an equal count and every date on the rule mean the same set.
  for (std::int64_t z : e.dates) {
    const mirt::CivilDate c = mirt::CivilFromDays(z);
    const bool falls = e.repeat == REPEAT_WEEKLY ? mirt::WeekdayFromDays(z) == e.weekday
                       : e.repeat == REPEAT_MONTHLY ? c.day == e.day
                                                    : c.month == e.month && c.day == e.day;
    if (!falls) return false;
  }
  return true;
}

}  // namespace

// By hand: this runs for every day of the range.
void AppendDigits(std::string& out, int value, int width) {
  // Filled from the end backwards, then padded with zeros: 7 in width 2 gives "07". A value wider
  // than `width` is written whole, and a negative one as 0.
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
  using namespace std::chrono;
  const std::int64_t seconds =
      duration_cast<std::chrono::seconds>(system_clock::now().time_since_epoch()).count();
  std::int64_t days = seconds / 86400, rest = seconds % 86400;
  // Division rounds toward zero, so a clock before 1970 leaves a negative rest: -1 second becomes
  // day -1 with 86399 seconds, 23:59:59 of the day before.
  if (rest < 0) rest += 86400, --days;
  std::string text = DateText(mirt::DaysFromCivil(1970, 1, 1) + days);
  text += 'T';
  AppendDigits(text, static_cast<int>(rest / 3600), 2);
  AppendDigits(text, static_cast<int>(rest / 60 % 60), 2);
  AppendDigits(text, static_cast<int>(rest % 60), 2);
  text += 'Z';
  return text;
}


IcsWriter::IcsWriter(std::ostream& sink, const std::string& stamp)
    : sink_(sink), stampLine_("DTSTAMP:" + stamp + "\r\n") {
  // The flush comes only after a whole event, so the buffer can pass kFlushAt; the extra room
  // usually spares a reallocation.
  out_.reserve(kFlushAt + 4096);
}

void IcsWriter::Line(std::string_view line) { AppendContentLine(out_, line); }

void IcsWriter::BeginCalendar() {
  Line("BEGIN:VCALENDAR");
  Line("VERSION:2.0");
  Line("PRODID:-//Mirt95//mirtcal ics//JA");
  Line("CALSCALE:GREGORIAN");
  Line("METHOD:PUBLISH");
  Line("NAME:Mirt95");
  Line("X-WR-CALNAME:Mirt95");
  Line("X-WR-TIMEZONE:Asia/Tokyo");
}

// Has to be the last call: lines still in the buffer reach the sink only through this flush.
void IcsWriter::EndCalendar() {
  Line("END:VCALENDAR");
  Flush();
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
  // DTEND is exclusive in iCalendar, so the next day makes the event one day long.
  AppendDate(out_, day + 1);
  out_ += "\r\n";
}

// A property whose value needs no escaping.
void IcsWriter::Property(std::string_view nameAndColon, std::string_view value) {
  // scratch_ is overwritten here and in Text, so neither may be passed a view into it.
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
  if (out_.size() > kFlushAt) Flush();
}

void IcsWriter::DayEvent(std::string_view uid, std::int64_t day, std::string_view summary,
                         std::string_view description, bool transparent) {
  BeginDayEvent(uid, day);
  Text("SUMMARY", summary);
  if (!description.empty()) Text("DESCRIPTION", description);
  if (transparent) out_ += "TRANSP:TRANSPARENT\r\n";
  EndEvent();
}

// Needs at least one date, in ascending order: the first becomes DTSTART and the last ends the
// rule.
void IcsWriter::Entry(const EntryEvent& e) {
  BeginDayEvent(e.uid, e.dates.front());
  if (RuleGivesExactly(e)) {
    std::string rule = "RRULE:FREQ=";
    switch (e.repeat) {
      case REPEAT_YEARLY:
        rule += "YEARLY;BYMONTH=" + std::to_string(e.month) + ";BYMONTHDAY=" + std::to_string(e.day);
        break;
      case REPEAT_MONTHLY: rule += "MONTHLY;BYMONTHDAY=" + std::to_string(e.day); break;
      // Only weekly entries get here, since RuleGivesExactly is false for REPEAT_NONE.
      default: rule += std::string("WEEKLY;BYDAY=") + kByDay[e.weekday]; break;
    }
    rule += ";UNTIL=";
    AppendDate(rule, e.dates.back());
    Line(rule);
  } else if (e.dates.size() > 1) {
    std::string rdate = "RDATE;VALUE=DATE:";
    // Starts at 1 because DTSTART already stands for the first date.
    for (std::size_t i = 1; i < e.dates.size(); ++i) {
      if (i > 1) rdate += ',';
      AppendDate(rdate, e.dates[i]);
    }
    Line(rdate);
  }
  Text("SUMMARY", e.summary);
  if (!e.description.empty()) Text("DESCRIPTION", e.description);
  if (e.isBirthday) Line("TRANSP:TRANSPARENT");
  EndEvent();
}

// Replaces one day of a repeating entry: the same UID with a RECURRENCE-ID makes calendar programs
// use this event for that day, so `day` should be one of the dates Entry wrote.
void IcsWriter::Occurrence(const EntryEvent& e, std::int64_t day, std::string_view description) {
  BeginDayEvent(e.uid, day);
  std::string line = "RECURRENCE-ID;VALUE=DATE:";
  AppendDate(line, day);
  Line(line);
  Text("SUMMARY", e.summary);
  Text("DESCRIPTION", description);
  Line("TRANSP:TRANSPARENT");
  EndEvent();
}

void IcsWriter::Flush() {
  sink_ << out_;
  out_.clear();
}

}  // namespace mirtcal
