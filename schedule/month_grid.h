// The month grid of the calendar window: the 42 day cells of the selected month (index
// column * 6 + row) with their days, texts, rokuyou labels, classes and schedule marks.
#ifndef MIRT_SCHEDULE_MONTH_GRID_H
#define MIRT_SCHEDULE_MONTH_GRID_H

#include <cstdint>

#include "family/sections_layout.h"
#include "holidays/day_off.h"
#include "holidays/holiday_law.h"

namespace mirt {

constexpr int kGridColumns = 7;
constexpr int kGridRows = 6;
constexpr int kGridCells = kGridColumns * kGridRows;

constexpr int CellIndex(int column, int row) { return column * kGridRows + row; }

struct GridCell {
  std::int32_t column;
  std::int32_t row;
};

// A cell of the previous or next month holds 100 + its day in cellDay.
constexpr int kOtherMonthBase = 100;
constexpr int OtherMonthCellDay(int day) { return kOtherMonthBase + day; }
constexpr bool IsOtherMonthCell(int cellDay) { return cellDay > kOtherMonthBase; }
// The day of its own month a cell shows.
constexpr int CellDayOfMonth(int cellDay) {
  return IsOtherMonthCell(cellDay) ? cellDay - kOtherMonthBase : cellDay;
}

struct MonthGrid {
  // The month the grid shows.
  std::int32_t year = 0;
  std::int32_t month = 0;
  // Day 1..31 of the selected month, or OtherMonthCellDay of the previous or next month's.
  std::int32_t cellDay[kGridCells] = {};
  char cellDayText[kGridCells][3] = {};
  char cellRokuyou[kGridCells][5] = {};  // valid while rokuyouShown is nonzero
  std::int32_t rokuyouShown = 0;
  // Day class of each cell of the selected month; -1 for the other months' cells.
  std::int32_t cellClass[kGridCells] = {};
  std::int32_t cellMark[kGridCells] = {};
  GridCell dayCell[32] = {};  // cell of day d; entry 0 unused
  // 1 for a day (index day - 1) whose class is not DAY_WEEKDAY.
  std::int32_t nonWorkingDay[32] = {};
  DayOffTable dayOffOverride;  // the selected year's overrides
};

// Fills days, texts, rokuyou labels, classes, dayCell and nonWorkingDay for a month, with
// the Style switches sps (week from Monday) and fwk (day 1 on Sunday in the top row), and
// reloads the day-off overrides of its year. A month outside 1..12 gives an empty grid.
void BuildMonthGrid(const SharedViews& views, int year, int month, MonthGrid& grid);
// The same for the engine's selected month.
void RebuildMonthGrid(const SharedViews& views, MonthGrid& grid);

}  // namespace mirt

#endif
