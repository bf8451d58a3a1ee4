// Working out and walking the range of days.
#include "schedule/day_range.h"

#include <algorithm>

#include "engine/civil.h"
#include "engine/mirtcore.h"

namespace mirt {

DayRange RangeAroundDate(RangeMode mode, int pred, int aftd, int year, int month, int day) {
  std::int64_t start = 0;
  std::int64_t count = 0;
  switch (mode) {
    case RANGE_AROUND:
      start = -static_cast<std::int64_t>(pred);
      count = static_cast<std::int64_t>(pred) + aftd + 1;
      break;
    case RANGE_MONTH:
      start = 1 - day;
      count = GetDaysInMonth(month, year);
      break;
    case RANGE_WEEK:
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
  range.count = last - first + 1;
  return range;
}

RangeDays::RangeDays(const DatSection& dat, const DayRange& range)
    : dat_(dat), left_(range.count) {
  current_.year = range.year;
  current_.month = range.month;
  current_.day = range.day;
}

bool RangeDays::Next(RangeDay& day) {
  if (left_ <= 0) return false;
  --left_;
  const int oldYear = current_.year, oldMonth = current_.month;
  if (started_) AddDaysToDate(1, &current_.year, &current_.month, &current_.day);
  if (!started_ || current_.year != oldYear || current_.month != oldMonth) {
    current_.daysInMonth = GetDaysInMonth(current_.month, current_.year);
    current_.nonWorkingDays = NonWorkingDaysOfMonth(dat_, current_.year, current_.month);
  }
  started_ = true;
  current_.weekday = WeekdayOf(current_.year, current_.month, current_.day);
  day = current_;
  return true;
}

}  // namespace mirt
