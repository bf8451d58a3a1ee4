// Moving monthly entries off non-working days.
#include "schedule/moved_monthly.h"

#include "engine/mirtcore.h"
#include "holidays/holiday_law.h"

namespace mirt {

// Finds the working day on which a monthly entry falls, using one bit per non-working day.
// NonWorkingDaysOfMonth builds the mask and MoveMonthlyDay walks it day by day from the nominal
// day.
std::uint32_t NonWorkingDaysOfMonth(const DatSection& dat, int year, int month) {
  const int days = GetDaysInMonth(month, year);
  std::uint32_t mask = 0;
  for (int d = 1; d <= days; ++d) {
    const int weekday = WeekdayOf(year, month, d);
    const DateRecord date{d, month, year, weekday, 0, 0};
    if (DayClassOf(dat, &date, weekday == 1 ? 1 : 0) != DAY_WEEKDAY) mask |= 1u << (d - 1);
  }
  return mask;
}

int MoveMonthlyDay(int nominalDay, int daysInMonth, MoveDirection direction,
                   std::uint32_t nonWorkingDays) {
  // Keeps the shift below within the 32-bit mask.
  if (daysInMonth > 31) daysInMonth = 31;
  if (nominalDay < 1 || nominalDay > daysInMonth) return 0;
  const int step = direction == MOVE_LATER ? 1 : -1;
  // With the 30th and 31st both off, an entry for the 30th moves earlier to a free 29th, but
  // moving later gives 0.
  for (int d = nominalDay; d >= 1 && d <= daysInMonth; d += step) {
    if ((nonWorkingDays & (1u << (d - 1))) == 0) return d;
  }
  return 0;
}

}  // namespace mirt
