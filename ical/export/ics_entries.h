// The schedule and birthday entries of a range of days, each with the days it falls on,
// gathered day by day by the rules the calendar's list reads the files with, so that the
// export shows what the list shows.
#ifndef MIRT_ICAL_EXPORT_ICS_ENTRIES_H
#define MIRT_ICAL_EXPORT_ICS_ENTRIES_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ical/export/ics_writer.h"
#include "schedule/day_match.h"
#include "schedule/day_range.h"
#include "schedule/family_files.h"

namespace mirt::ical {

class EntryGatherer {
 public:
  // Schedules, birthdays or both; `replaced` counts the characters that do not convert.
  EntryGatherer(const mirt::SharedViews& views, bool schedules, bool birthdays, int& replaced);

  // Adds the entries that fall on the day (its day count given too).
  void Day(mirt::RangeDay day, std::int64_t dayCount);

  // In the order of their first day; UIDs unique.
  const std::vector<EntryEvent>& Events() const { return events_; }

  // The engine's year text of a year of birth, as the list writes it, in UTF-8.
  std::string BirthYearText(int birthYear) const;

 private:
  void Add(const std::string& uid, mirt::ScheduleFamily family, const mirt::RangeDay& day,
           std::int64_t dayCount, const mirt::DayLine& block, const std::string& text,
           std::string_view raw);

  const mirt::SharedViews& views_;
  bool schedules_, birthdays_;
  mirt::FamilyFiles files_;
  mirt::MonthNonWorkingDays nonWorking_;
  int& replaced_;
  std::map<std::string, std::size_t> index_;
  std::vector<EntryEvent> events_;
};

}  // namespace mirt::ical

#endif
