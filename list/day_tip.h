// The text of the calendar's tooltip for one day: the date with its era, the holiday, the
// koyomi facts and the first lines of the day's schedules and birthdays, in Shift-JIS.
#ifndef MIRT_LIST_DAY_TIP_H
#define MIRT_LIST_DAY_TIP_H

#include <cstddef>
#include <string>

#include "family/sections_layout.h"
#include "schedule/month_grid.h"

namespace mirt {

// At most this many entry lines, each cut to kTipEntryBytes; a "…" line says more follow.
inline constexpr int kTipEntryLines = 4;
inline constexpr std::size_t kTipEntryBytes = 48;

struct CellDate {
  int year = 0, month = 0, day = 0;  // all 0 when the cell shows no date
};

// The date a grid cell shows for the month (year, month) the grid was built for: a day of
// that month, or of the month before or after for the other months' cells.
CellDate DateOfCell(const MonthGrid& grid, int year, int month, int column, int row);

// The labels of the tooltip's lines in the language of the Mirt section's localeFlag, as
// Shift-JIS: the calendar reads them from its string table.
struct DayTipWords {
  std::string weekdays[7];  // Sunday first
  std::string rokuyou, lunar, leap, term, zassetsu, moonAge, sexagenary;
};

// The tooltip's lines joined by CR LF, no line end after the last; "" for a date outside
// the calendar's range. Facts the engine leaves empty for the date give no line.
std::string BuildDayTipText(const SharedViews& views, const DayTipWords& words, int year,
                            int month, int day);

}  // namespace mirt

#endif
