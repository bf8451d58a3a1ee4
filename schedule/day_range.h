// The range of days around a date that the reminder scan and the list cover: "pred" days
// before to "aftd" days after it, its whole month, or its week from Sunday to Saturday.
#ifndef MIRT_SCHEDULE_DAY_RANGE_H
#define MIRT_SCHEDULE_DAY_RANGE_H

#include <cstdint>

#include "app/sections_layout.h"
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

// The days of a range in ascending order, each with its month's length and non-working days.
class RangeDays {
 public:
  RangeDays(const DatSection& dat, const DayRange& range);
  bool Next(RangeDay& day);

 private:
  const DatSection& dat_;
  RangeDay current_;
  std::int64_t left_;
  bool started_ = false;
};

}  // namespace mirt

#endif
