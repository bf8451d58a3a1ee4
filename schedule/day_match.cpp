// The reading rule of each family for one day.
#include "schedule/day_match.h"

namespace mirt {

DayBlockMatcher::DayBlockMatcher(DayBlockReader& blocks, ScheduleFamily family,
                                 const RangeDay& day)
    : blocks_(blocks), family_(family), day_(day),
      key_(family == FAMILY_WEEKLY ? day.weekday : day.day) {}

bool DayBlockMatcher::Next() {
  while (!stopped_ && blocks_.NextBlock()) {
    const int n = blocks_.Block().number;
    switch (family_) {
      case FAMILY_BIRTHDAY:
        if (n < key_) continue;
        if (n > key_) stopped_ = true;
        return !stopped_;
      case FAMILY_MOVED_LATER:
      case FAMILY_MOVED_EARLIER: {
        const MoveDirection direction = family_ == FAMILY_MOVED_LATER ? MOVE_LATER : MOVE_EARLIER;
        if (MoveMonthlyDay(n, day_.daysInMonth, direction, day_.nonWorkingDays) == key_) return true;
        if (n > key_) stopped_ = true;
        continue;
      }
      default:
        if (n < key_) continue;
        stopped_ = true;
        return n == key_;
    }
  }
  stopped_ = true;
  return false;
}

}  // namespace mirt
