// The rule of the moved monthly entries: a nominal day that is a Saturday, a Sunday or a
// holiday moves to the next (or previous) working day of the same month, or drops out.
#ifndef MIRT_SCHEDULE_MOVED_MONTHLY_H
#define MIRT_SCHEDULE_MOVED_MONTHLY_H

#include <cstdint>

#include "family/sections_layout.h"

namespace mirt {

enum MoveDirection { MOVE_LATER, MOVE_EARLIER };

// Bit d - 1 set for each day d of the month that is a Saturday, a Sunday or a holiday of
// kind 1 to 4 (each day classified with its own Monday flag; day-off overrides never
// count). 0 for a month outside 1..12.
std::uint32_t NonWorkingDaysOfMonth(const DatSection& dat, int year, int month);

// The day on which an entry with nominal day n falls, or 0 when it does not occur in the
// month: n itself not a day of the month, or the move passes day 1 or the last day.
int MoveMonthlyDay(int nominalDay, int daysInMonth, MoveDirection direction,
                   std::uint32_t nonWorkingDays);

}  // namespace mirt

#endif
