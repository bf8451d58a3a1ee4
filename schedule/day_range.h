// The range of days around a date that the reminder scan and the list cover: "pred" days
// before to "aftd" days after it, its whole month, or its week from Sunday to Saturday.
#ifndef MIRT_SCHEDULE_DAY_RANGE_H
#define MIRT_SCHEDULE_DAY_RANGE_H

#include <cstdint>

#include "family/sections_layout.h"
#include "schedule/day_match.h"

namespace mirt {

enum RangeMode { RANGE_AROUND = 0, RANGE_MONTH = 1, RANGE_WEEK = 2 };

struct DayRange {
  int year = 0, month = 0, day = 0;  // the first day
  std::int64_t count = 0;            // number of days; none when 0 or less
};

// The range of the mode around (year, month, day), cut to the calendar's range
// 1582-10-15..9999-12-31 so that absurd settings stay bounded.
DayRange RangeAroundDate(RangeMode mode, int pred, int aftd, int year, int month, int day);

// The days of a range in ascending order.
class RangeDays {
 public:
  explicit RangeDays(const DayRange& range);
  bool Next(RangeDay& day);
  // Passes over the days left in the month of the last day given.
  void SkipRestOfMonth();

 private:
  std::int64_t next_;   // day count of the next day
  std::int64_t left_;
  int lastLeftInMonth_ = 0;
};

// NonWorkingDaysOfMonth of the last month asked for, worked out once per month.
class MonthNonWorkingDays {
 public:
  explicit MonthNonWorkingDays(const DatSection& dat) : dat_(dat) {}
  std::uint32_t Of(int year, int month);

 private:
  const DatSection& dat_;
  int year_ = 0, month_ = 0;
  std::uint32_t days_ = 0;
};

}  // namespace mirt

#endif
