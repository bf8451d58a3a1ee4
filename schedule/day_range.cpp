// Working out and walking the range of days.
#include "schedule/day_range.h"

#include <algorithm>

#include "engine/base/civil.h"
#include "engine/mirtcore.h"

namespace mirt {

// Works on serial day numbers, so that ranges cross month and year ends by plain addition.
// RangeAroundDate turns a mode into an offset and a count, RangeDays walks the result, and
// MonthNonWorkingDays keeps one month's mask for callers that go day by day.
DayRange RangeAroundDate(RangeMode mode, int pred, int aftd, int year, int month, int day) {
  std::int64_t start = 0;
  std::int64_t count = 0;
  switch (mode) {
    case RANGE_AROUND:
      // The sums are 64-bit because pred and aftd near the int limits would overflow an int.
      start = -static_cast<std::int64_t>(pred);
      count = static_cast<std::int64_t>(pred) + aftd + 1;
      break;
    case RANGE_MONTH:
      start = 1 - day;
      count = GetDaysInMonth(month, year);
      break;
    case RANGE_WEEK:
      // For a Wednesday (3) the range starts 3 days back, on Sunday.
      start = -WeekdayOf(year, month, day);
      count = 7;
      break;
  }
  DayRange range;
  if (count <= 0) return range;
  const std::int64_t selected = DaysFromCivil(year, month, day);
  const std::int64_t first = std::max(selected + start, kFirstDay);
  const std::int64_t last = std::min(selected + start + count - 1, kLastDay);
  if (last < first) return range;
  const CivilDate c = CivilFromDays(first);
  range.year = c.year;
  range.month = c.month;
  range.day = c.day;
  // Counted again after the cut, which may have shortened either end.
  range.count = last - first + 1;
  return range;
}

RangeDays::RangeDays(const DayRange& range)
    : next_(DaysFromCivil(range.year, range.month, range.day)), left_(range.count) {}

bool RangeDays::Next(RangeDay& day) {
  if (left_ <= 0) return false;
  const CivilDate c = CivilFromDays(next_);
  day.year = c.year;
  day.month = c.month;
  day.day = c.day;
  day.weekday = WeekdayFromDays(next_);
  day.daysInMonth = DaysInMonth(c.year, c.month);
  day.nonWorkingDays = 0;
  lastLeftInMonth_ = day.daysInMonth - c.day;
  ++next_;
  --left_;
  return true;
}

void RangeDays::SkipRestOfMonth() {
  // After day 10 of a 31-day month 21 days remain, but with left_ at 5 only 5 are skipped.
  const std::int64_t skip = std::min<std::int64_t>(lastLeftInMonth_, left_);
  next_ += skip;
  left_ -= skip;
  lastLeftInMonth_ = 0;
}

std::uint32_t MonthNonWorkingDays::Of(int year, int month) {
  if (year != year_ || month != month_) {
    year_ = year;
    month_ = month;
    days_ = NonWorkingDaysOfMonth(dat_, year, month);
  }
  return days_;
}

}  // namespace mirt
