// The reading rule of each family for one day.
#include "schedule/day_match.h"

namespace mirt {

DayBlockMatcher::DayBlockMatcher(const FamilyFile& file, ScheduleFamily family,
                                 const RangeDay& day)
    : blocks_(file.blocks), family_(family), day_(day),
      key_(family == FAMILY_WEEKLY ? day.weekday : day.day) {
  // Blocks before the first one numbered key or more never fall on the day, except in the
  // moved-later file, where an earlier nominal day can move onto it.
  if (family != FAMILY_MOVED_LATER && key_ >= 0 && key_ < 32) next_ = file.firstAtLeast[key_];
}

const IndexedBlock* DayBlockMatcher::Next() {
  while (!stopped_ && next_ < blocks_.size()) {
    const IndexedBlock* block = &blocks_[next_++];
    const int n = block->day.number;
    switch (family_) {
      case FAMILY_BIRTHDAY:
        if (n < key_) continue;
        if (n > key_) stopped_ = true;
        return stopped_ ? nullptr : block;
      case FAMILY_MOVED_LATER:
      case FAMILY_MOVED_EARLIER: {
        const MoveDirection direction = family_ == FAMILY_MOVED_LATER ? MOVE_LATER : MOVE_EARLIER;
        if (MoveMonthlyDay(n, day_.daysInMonth, direction, day_.nonWorkingDays) == key_)
          return block;
        if (n > key_) stopped_ = true;
        continue;
      }
      default:
        if (n < key_) continue;
        stopped_ = true;
        return n == key_ ? block : nullptr;
    }
  }
  stopped_ = true;
  return nullptr;
}

}  // namespace mirt
