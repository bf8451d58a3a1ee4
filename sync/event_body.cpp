// Writing an entry as an event, reading an event as entries.
#include "sync/event_body.h"

#include <optional>

#include "engine/base/civil.h"
#include "engine/base/utf8_text.h"
#include "ical/component.h"
#include "ical/event_occurrences.h"
#include "ical/export/ical_text.h"
#include "ical/export/ics_writer.h"
#include "schedule/entry_time.h"

namespace mirt::sync {

namespace {

// Turns Shift-JIS schedule lines into iCalendar text, and a received calendar body into planned
// entries. On the way out, the time ReadEntryTime finds in a line decides between a timed and an
// all-day event; single days are written in UTC, series in Asia/Tokyo local time. EventOf builds
// the VEVENT for both a whole new object and an override spliced into an existing one, and
// StartValueOf supplies every start that names an occurrence. The way in is separate and leaves
// parsing and planning to the ical reader. No state is kept between calls.
constexpr int kJstMinutes = 9 * 60;

// The end of a line's range in minutes after its day's midnight: an end at or before
// the start lies on the next day; none without an end or with the end at the start.
std::optional<int> EndAfterStart(const EntryTime& time) {
  if (!time.end || *time.end == time.start) return std::nullopt;
  // A range from 23:00 to 01:00 has start 1380 and end 60 and gives 1500, which the value writers
  // below carry into the next day.
  return *time.end > time.start ? *time.end : *time.end + 24 * 60;
}

// A JST moment (minutes after the day's midnight, up to two days) as UTC.
std::string UtcValueOf(std::int64_t day, int minutes) {
  // Japan keeps no daylight saving time: the UTC moment is nine hours earlier.
  int utc = minutes - kJstMinutes;
  // 08:30 is 510, less 540 is -30, so it becomes 23:30 UTC on the day before; 1500 becomes 960,
  // 16:00 UTC on the same day.
  std::int64_t utcDay = day;
  while (utc < 0) utc += 24 * 60, --utcDay;
  while (utc >= 24 * 60) utc -= 24 * 60, ++utcDay;
  std::string value = ":";
  ical::AppendDate(value, utcDay);
  value += 'T';
  ical::AppendDigits(value, utc / 60, 2);
  ical::AppendDigits(value, utc % 60, 2);
  return value + "00Z";
}

// A JST moment (minutes after the day's midnight, up to two days) as local time.
std::string TokyoValueOf(std::int64_t day, int minutes) {
  std::string value;
  // Minute 1500 adds one day here and leaves 01:00 for the digits below.
  ical::AppendDate(value, day + minutes / (24 * 60));
  value += 'T';
  ical::AppendDigits(value, minutes % (24 * 60) / 60, 2);
  ical::AppendDigits(value, minutes % 60, 2);
  // No Z at the end: the caller has to put the TZID before this value.
  return value + "00";
}

// The summary of a line: the text after its time, or the whole line when nothing follows.
std::string SummaryOf(std::string_view sjisLine, const std::optional<EntryTime>& time) {
  // The offset counts bytes of the Shift-JIS line, so the cut comes before the conversion.
  std::string summary = Utf8FromSjis(time ? sjisLine.substr(time->textOffset) : sjisLine);
  if (summary.empty()) summary = Utf8FromSjis(sjisLine);
  return summary;
}

}  // namespace

void AppendTextProperty(std::string& out, std::string_view name, std::string_view utf8) {
  std::string line(name);
  line += ':';
  std::string text(utf8);
  for (char& c : text)
    if (c == '\t') c = ' ';  // a summary holds no tab
  int replaced = 0;
  ical::AppendIcalText(line, text, replaced);
  ical::AppendContentLine(out, line);
}

// The result starts with its own separator, ":" or ";VALUE=DATE:", so it can follow DTSTART,
// RECURRENCE-ID or EXDATE directly.
std::string StartValueOf(std::int64_t day, std::string_view sjisLine) {
  const std::optional<EntryTime> time = ReadEntryTime(sjisLine);
  if (time) return UtcValueOf(day, time->start);
  std::string value = ";VALUE=DATE:";
  ical::AppendDate(value, day);
  return value;
}

std::string EventOf(std::string_view uid, std::int64_t day, std::string_view sjisLine,
                    std::string_view stamp, std::string_view recurrenceId) {
  const std::optional<EntryTime> time = ReadEntryTime(sjisLine);
  std::string out = "BEGIN:VEVENT\r\n";
  ical::AppendContentLine(out, "UID:" + std::string(uid));
  ical::AppendContentLine(out, "DTSTAMP:" + std::string(stamp));
  // Expects a value as StartValueOf gives it, separator included; an empty one makes an event that
  // stands alone.
  if (!recurrenceId.empty()) ical::AppendContentLine(out, "RECURRENCE-ID" + std::string(recurrenceId));
  ical::AppendContentLine(out, "DTSTART" + StartValueOf(day, sjisLine));
  if (!time) {
    std::string end = "DTEND;VALUE=DATE:";
    // DTEND is exclusive, so an event of one day ends on the next date.
    ical::AppendDate(end, day + 1);
    ical::AppendContentLine(out, end);
    out += "TRANSP:TRANSPARENT\r\n";
  } else {
    if (const std::optional<int> end = EndAfterStart(*time))
      ical::AppendContentLine(out, "DTEND" + UtcValueOf(day, *end));
    out += "TRANSP:OPAQUE\r\n";
  }
  AppendTextProperty(out, "SUMMARY", SummaryOf(sjisLine, time));
  return out + "END:VEVENT\r\n";
}

std::string EventBodyOf(std::string_view uid, std::int64_t day, std::string_view sjisLine,
                        std::string_view stamp) {
  // The times inside are UTC, so the object needs no VTIMEZONE.
  return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mirt95//Mirt95//JA\r\n" +
         EventOf(uid, day, sjisLine, stamp, "") + "END:VCALENDAR\r\n";
}

bool RepeatsExactly(ScheduleFamily family, int month, int number) {
  switch (family) {
    // 2001 is no leap year, so 29 February is turned down. The month is checked before DaysInMonth
    // is asked about it.
    case FAMILY_YEARLY: return month >= 1 && month <= 12 && number >= 1 && number <= DaysInMonth(2001, month);
    // A monthly rule skips months that lack its day; days 1 to 28 exist in each month.
    case FAMILY_MONTHLY: return number >= 1 && number <= 28;
    case FAMILY_WEEKLY: return number >= 0 && number <= 6;
    default: return false;
  }
}

// Call this only with values RepeatsExactly accepts: a weekday number that no day has would keep
// the weekly search running, and a family other than weekly or monthly is written as yearly.
std::string RepeatingBodyOf(std::string_view uid, ScheduleFamily family, int month, int number,
                            std::int64_t firstDay, std::string_view sjisLine, std::string_view stamp) {
  // The rule's first day on or after firstDay.
  std::int64_t day = firstDay;
  // The rules name no weekday, day or month, so readers take these from DTSTART. That is why the
  // day is first moved onto the rule.
  const char* rule = "RRULE:FREQ=WEEKLY\r\n";
  if (family == FAMILY_WEEKLY) {
    while (WeekdayFromDays(day) != number) ++day;
  } else if (family == FAMILY_MONTHLY) {
    const CivilDate c = CivilFromDays(firstDay);
    day = DaysFromCivil(c.year, c.month, number);
    // From 15 December with number 10, 10 December is already past, so month 12 % 12 + 1 = 1 of
    // the next year gives 10 January.
    if (day < firstDay) day = DaysFromCivil(c.month == 12 ? c.year + 1 : c.year, c.month % 12 + 1, number);
    rule = "RRULE:FREQ=MONTHLY\r\n";
  } else {
    const CivilDate c = CivilFromDays(firstDay);
    day = DaysFromCivil(c.year, month, number);
    if (day < firstDay) day = DaysFromCivil(c.year + 1, month, number);
    rule = "RRULE:FREQ=YEARLY\r\n";
  }
  const std::optional<EntryTime> time = ReadEntryTime(sjisLine);
  std::string out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mirt95//Mirt95//JA\r\n";
  if (time)
    out += "BEGIN:VTIMEZONE\r\nTZID:Asia/Tokyo\r\nBEGIN:STANDARD\r\nDTSTART:19700101T000000\r\n"
           "TZOFFSETFROM:+0900\r\nTZOFFSETTO:+0900\r\nTZNAME:JST\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
  out += "BEGIN:VEVENT\r\n";
  ical::AppendContentLine(out, "UID:" + std::string(uid));
  ical::AppendContentLine(out, "DTSTAMP:" + std::string(stamp));
  if (!time) {
    std::string start = "DTSTART;VALUE=DATE:";
    ical::AppendDate(start, day);
    ical::AppendContentLine(out, start);
  } else {
    // Local time keeps the rule on the right day: 08:30 JST on 1 March is 23:30 UTC on the last
    // day of February, and a monthly rule starting there would repeat on that day's number.
    ical::AppendContentLine(out, "DTSTART;TZID=Asia/Tokyo:" + TokyoValueOf(day, time->start));
    if (const std::optional<int> end = EndAfterStart(*time))
      ical::AppendContentLine(out, "DTEND;TZID=Asia/Tokyo:" + TokyoValueOf(day, *end));
  }
  out += rule;
  out += time ? "TRANSP:OPAQUE\r\n" : "TRANSP:TRANSPARENT\r\n";
  AppendTextProperty(out, "SUMMARY", SummaryOf(sjisLine, time));
  return out + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// One pass over the lines finds two offsets, then the new lines are spliced in there; the rest of
// the body is kept byte for byte. When it returns false, `out` is untouched.
bool WithOccurrenceChanges(std::string_view body, std::string_view uid,
                           const std::vector<OccurrenceChange>& changes, std::string_view stamp,
                           std::string& out) {
  // Where the master VEVENT ends (the one without RECURRENCE-ID) and the calendar ends.
  std::size_t masterEnd = std::string_view::npos, calendarEnd = std::string_view::npos;
  bool inEvent = false, isOverride = false;
  for (std::size_t at = 0; at < body.size();) {
    std::size_t end = body.find('\n', at);
    if (end == std::string_view::npos) end = body.size();
    // Lines are compared unfolded: a folded continuation starts with a space or tab, so summary
    // text cannot pass for one of these markers.
    std::string_view line = body.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == "BEGIN:VEVENT") inEvent = true, isOverride = false;
    else if (inEvent && line.substr(0, 13) == "RECURRENCE-ID") isOverride = true;
    else if (line == "END:VEVENT") {
      // RECURRENCE-ID may stand anywhere in an event, so only at its end is it known whether this
      // was the master. The first master counts.
      if (!isOverride && masterEnd == std::string_view::npos) masterEnd = at;
      inEvent = false;
    } else if (line == "END:VCALENDAR") {
      calendarEnd = at;
    }
    at = end + 1;
  }
  if (masterEnd == std::string_view::npos || calendarEnd == std::string_view::npos ||
      calendarEnd < masterEnd)
    return false;
  std::string exdates, overrides;
  for (const OccurrenceChange& c : changes) {
    // Both kinds name the occurrence by its line at the last sync, since the server knows it by
    // that start; only the override's own start and text come from the line now.
    if (c.removed) ical::AppendContentLine(exdates, "EXDATE" + StartValueOf(c.day, c.was));
    else overrides += EventOf(uid, c.day, c.now, stamp, StartValueOf(c.day, c.was));
  }
  out.assign(body.substr(0, masterEnd));
  out += exdates;
  out.append(body.substr(masterEnd, calendarEnd - masterEnd));
  out += overrides;
  out.append(body.substr(calendarEnd));
  return true;
}

// True does not yet mean the event can be taken: the caller must also look at event.refusal. When
// it returns false, `event` is left as it was.
bool ReadIncomingEvent(std::string_view body, std::int64_t firstDay, std::int64_t lastDay,
                       const ReasonWords& words, IncomingEvent& event, std::string& problem) {
  std::vector<ical::Component> calendars;
  ical::Reason unreadable;
  if (!ical::ReadCalendars(body, calendars, unreadable) || !ical::ClosedWhole(calendars, unreadable)) {
    problem = words(unreadable);
    return false;
  }
  const std::vector<ical::EventDays> events = ical::EventsInRange(calendars, firstDay, lastDay);
  if (events.empty()) {
    problem = "it holds no event";
    return false;
  }
  if (events.size() > 1) {
    problem = "it holds events of several UIDs";
    return false;
  }
  // Clears what an earlier call left, so a refused event carries no entries and neither flag.
  event = IncomingEvent();
  event.uid = events[0].uid;
  if (events[0].refusal) {
    event.refusal = words(events[0].refusal);
    return true;
  }
  event.entries = ical::PlanEntries(events[0], firstDay, lastDay);
  // Counts overrides as well as masters: a series with one edited occurrence gives 2 and so is not
  // single.
  std::size_t masters = 0;
  for (const ical::Component& c : calendars)
    for (const ical::Component& e : c.children)
      masters += e.name == "VEVENT" ? 1 : 0;
  event.repeats = events[0].repeats;
  // One line that stands for the whole event: a one-off without recurrence, or a line of
  // the yearly, monthly or weekly file for a series.
  const bool oneLine = masters == 1 && event.entries.size() == 1;
  // The first entry is read only when oneLine holds, as the list may be empty.
  const ScheduleFamily family = oneLine ? event.entries[0].family : FAMILY_ONE_OFF;
  // A series counts as single too when its one entry belongs to a repeating file; if it was
  // planned as a dated line it does not, because that line stands for one occurrence only.
  event.single = oneLine && (events[0].repeats ? family == FAMILY_YEARLY || family == FAMILY_MONTHLY ||
                                                     family == FAMILY_WEEKLY
                                               : family == FAMILY_ONE_OFF);
  return true;
}

}  // namespace mirt::sync
