// Writing an iCalendar file: the calendar's frame and all-day events (all transparent),
// and a schedule or birthday entry with the days it falls on, as a recurring event where
// RRULE gives exactly those days. An entry whose text starts with a time is a timed,
// busy event in Asia/Tokyo.
#ifndef MIRT_ICAL_EXPORT_ICS_WRITER_H
#define MIRT_ICAL_EXPORT_ICS_WRITER_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ical/own_uid.h"  // kUidDomain

namespace mirt::ical {


enum Repeat { REPEAT_NONE, REPEAT_YEARLY, REPEAT_MONTHLY, REPEAT_WEEKLY };

// One schedule or birthday entry with every day of the range it falls on.
struct EntryEvent {
  std::string uid;
  std::string summary;      // UTF-8
  std::string description;  // UTF-8, may be empty
  // The entry's own text when it holds a tab (UTF-8): the summary shows the tab as spaces,
  // as the list does, and an import takes the tab back from here while the summary still
  // says the same.
  std::string tabbedText;
  Repeat repeat = REPEAT_NONE;
  int month = 0, day = 0, weekday = 0;  // what the rule repeats on
  int birthYear = 0;                    // birthdays: 0 unknown (else one event a year)
  bool isBirthday = false;
  // A timed entry: its start and, for a range, its end (minutes of the day; an end at or
  // before the start is on the next day). The summary then leaves the time out.
  std::optional<int> startMinutes, endMinutes;
  std::vector<std::int64_t> dates;      // day counts, ascending
};


// A non-negative number zero-padded to at least `width` digits.
void AppendDigits(std::string& out, int value, int width);
// "YYYYMMDD" of a day count.
void AppendDate(std::string& out, std::int64_t days);
// The moment of the export in UTC, as DTSTAMP writes it.
std::string StampNow();

// Events appended to the caller's text.
class IcsWriter {
 public:
  IcsWriter(std::string& out, const std::string& stamp);

  void BeginCalendar();
  void EndCalendar();
  // The one zone timed entries are written in; once, before the first of them.
  void TokyoZone();
  // A one-day event with a summary and, when given, a description.
  void DayEvent(std::string_view uid, std::int64_t day, std::string_view summary,
                std::string_view description);
  // An entry: a repeating one from the rule's first day on or after `anchor` (a fixed day
  // before the export's range, so that every range gives the same event), without an end;
  // otherwise on its first day with the others as RDATE.
  void Entry(const EntryEvent& e, std::int64_t anchor);

  // The count of characters that were put in as U+FFFD; conversions of the caller add to it.
  int& Replaced() { return replaced_; }

 private:
  void Line(std::string_view line);
  void BeginDayEvent(std::string_view uid, std::int64_t day);
  void BeginTimedEvent(const EntryEvent& e, std::int64_t day);
  void AppendLocalTime(std::int64_t day, int minutes);
  void Property(std::string_view nameAndColon, std::string_view value);
  void Text(std::string_view name, std::string_view utf8);
  void EndEvent();

  std::string& out_;
  std::string stampLine_;
  std::string scratch_;
  int replaced_ = 0;
};

}  // namespace mirt::ical

#endif
