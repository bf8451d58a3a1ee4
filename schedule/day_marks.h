// Schedule marks of the month grid: which cells carry at least one schedule or birthday
// entry, from the enabled file families of the selected month.
#ifndef MIRT_SCHEDULE_DAY_MARKS_H
#define MIRT_SCHEDULE_DAY_MARKS_H

#include <string>

#include "family/sections_layout.h"
#include "schedule/month_grid.h"
#include "schedule/moved_monthly.h"

namespace mirt {

// Rebuilds the grid, clears the marks and marks from the one-off file, then the yearly
// file (Env cyear), the three monthly files (cmon), the weekly file (cweek) and the
// birthday file (cbir) of the selected month. Each file is read once.
void RefreshDayMarks(const SharedViews& views, MonthGrid& grid);
// The marks alone, for the month the grid was built for.
void MarkMonthDays(const SharedViews& views, MonthGrid& grid);

// A day-numbered file (one-off, yearly, monthly, birthdays), matched in one forward pass
// over the cells. A birthday block counts from its year of birth on (the grid's year).
void MarkDaysFromFile(MonthGrid& grid, const std::string& path, bool isBirthdayFile);
// A moved monthly file; the moves follow the grid's nonWorkingDay table.
void MarkMovedMonthly(MonthGrid& grid, const std::string& path, MoveDirection direction);
// The weekly file: the whole column of each weekday down to the month's last day.
void MarkWeeklyDays(MonthGrid& grid, const std::string& path, bool mondayFirst);

}  // namespace mirt

#endif
