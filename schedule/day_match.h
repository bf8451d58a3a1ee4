// How each family's file is read for one day: which of its day blocks fall on the day.
// The reminder scan and the list both read by these rules, so they always agree.
#ifndef MIRT_SCHEDULE_DAY_MATCH_H
#define MIRT_SCHEDULE_DAY_MATCH_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "schedule/day_blocks.h"
#include "schedule/family_files.h"
#include "schedule/file_names.h"
#include "schedule/moved_monthly.h"

namespace mirt {

// A day of a range with what the rules need to know about its month.
struct RangeDay {
  int year = 0;
  int month = 0;
  int day = 0;
  int weekday = 0;               // 0 = Sunday
  int daysInMonth = 0;
  std::uint32_t nonWorkingDays = 0;  // NonWorkingDaysOfMonth of the month; moved files only
};

// Walks one family's day blocks for one day. Next() gives the next block that falls on the
// day, and null once the family's rule stops reading:
// - one-off, yearly, monthly, weekly: read up to the first block whose number is at least
//   the day (the weekday in the weekly file); it falls on the day when the numbers are
//   equal. Only that first block counts.
// - birthdays: every block of the day before the first block of a later day.
// - moved monthly: every block whose nominal day moves onto the day, up to the first
//   block that does not and whose nominal day is after the day.
class DayBlockMatcher {
 public:
  DayBlockMatcher(const FamilyFile& file, ScheduleFamily family, const RangeDay& day);
  const IndexedBlock* Next();

 private:
  const std::vector<IndexedBlock>& blocks_;
  std::size_t next_ = 0;
  ScheduleFamily family_;
  RangeDay day_;
  int key_;
  bool stopped_ = false;
};

}  // namespace mirt

#endif
