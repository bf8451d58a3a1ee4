// Building the month grid of a month.
#include "schedule/month_grid.h"

#include <string>

#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "schedule/file_names.h"

namespace mirt {
namespace {

// Fills a month grid in passes that build on each other. BuildMonthGrid works out where day 1
// falls, clears the cells, writes the previous month's tail into row 0, then walks the remaining
// cells through the selected month and into the next one. Its last pass reads the finished cellDay
// values back into texts and the dayCell lookup, so it has to follow the others. Rokuyou labels
// are written only when rokuyouShown is nonzero, so that flag is set before the first cell is
// labelled.
void SetRokuyou(MonthGrid& grid, int cell, int year, int month, int day) {
  if (grid.rokuyouShown == 0) return;
  const char* name = GetRokuyouName(year, month, day);
  CopyCut(grid.cellRokuyou[cell], sizeof grid.cellRokuyou[cell], name != nullptr ? name : "");
}

// The day 1..31 as decimal text.
void SetDayText(char (&text)[3], int day) {
  if (day >= 10) {
    text[0] = static_cast<char>('0' + day / 10 % 10);
    text[1] = static_cast<char>('0' + day % 10);
    text[2] = '\0';
  } else {
    text[0] = static_cast<char>('0' + (day > 0 ? day : 0));
    text[1] = '\0';
  }
}

}  // namespace

void RebuildMonthGrid(const SharedViews& views, MonthGrid& grid) {
  BuildMonthGrid(views, GetSelectedYear(), GetSelectedMonth(), grid);
}

void BuildMonthGrid(const SharedViews& views, int year, int month, MonthGrid& grid) {
  const bool mondayFirst = views.style->sps != 0;
  const int mondayColumn = mondayFirst ? 0 : 1;
  const int sundayColumn = mondayFirst ? 6 : 0;
  const int saturdayColumn = mondayFirst ? 5 : 6;

  const DateRecord sel{1, month, year, 0, 0, 0};
  const int n = GetDaysInMonth(month, year);  // at most 31; 0 for no month
  grid.year = year;
  grid.month = month;
  const int f = WeekdayOf(year, month, 1);
  // WeekdayOf gives 0 for Sunday. With weeks from Monday, a Wednesday (3) lands in column 2 and a
  // Sunday in column 6.
  const int c1 = mondayFirst ? (f == 0 ? 6 : f - 1) : f;
  DateRecord prev{1, month, year, 0, 0, 0};
  StepToPreviousMonth(&prev.year, &prev.month);
  const int p = GetDaysInMonth(prev.month, prev.year);
  const bool fullLeadingRow = c1 == 0 && views.style->fwk == 0;
  const int r0 = fullLeadingRow ? 1 : 0;
  // A full leading row still leaves five rows, 35 cells, for at most 31 days.
  const int leadingCells = fullLeadingRow ? kGridColumns : c1;

  grid.rokuyouShown = HasRokuyou(year) != 0 ? 1 : 0;
  for (int i = 0; i < kGridCells; ++i) {
    grid.cellDay[i] = 0;
    grid.cellClass[i] = -1;
    grid.cellRokuyou[i][0] = '\0';
  }
  if (n == 0) return;

  for (int k = 0; k < leadingCells; ++k) {
    // Runs backwards from the cell before day 1: with c1 = 2 and p = 31, column 1 gets 31 and
    // column 0 gets 30.
    const int column = leadingCells - 1 - k;
    const int day = p - k;
    grid.cellDay[CellIndex(column, 0)] = OtherMonthCellDay(day);
    SetRokuyou(grid, CellIndex(column, 0), prev.year, prev.month, day);
  }

  const std::string dayOffStem(SlotText(views.path->dayOffStem));
  LoadDayOffOverrides(dayOffStem.c_str(), year, grid.dayOffOverride);
  DateRecord next{1, month, year, 0, 0, 0};
  StepToNextMonth(&next.year, &next.month);

  int d = 1;
  for (int row = r0; row < kGridRows; ++row) {
    // Only the first row starts at c1. The day counter d runs on across rows and past n, where d -
    // n is the day of the next month.
    for (int column = row == r0 ? c1 : 0; column < kGridColumns; ++column, ++d) {
      const int cell = CellIndex(column, row);
      if (d > n) {
        grid.cellDay[cell] = OtherMonthCellDay(d - n);
        SetRokuyou(grid, cell, next.year, next.month, d - n);
        continue;
      }
      grid.cellDay[cell] = d;
      SetRokuyou(grid, cell, sel.year, sel.month, d);
      const DateRecord date{d, sel.month, sel.year, WeekdayOf(sel.year, sel.month, d), 0, 0};
      const int kind = ClassifyHoliday(*views.dat, &date, nullptr, column == mondayColumn ? 1 : 0);
      int dayClass = DAY_WEEKDAY;
      // The order decides: a holiday that falls on a Sunday or Saturday gets the holiday class,
      // not the weekend one.
      if (kind == HOLIDAY_SUBSTITUTE) dayClass = DAY_SUBSTITUTE;
      else if (kind != HOLIDAY_NONE) dayClass = DAY_HOLIDAY;
      else if (column == sundayColumn) dayClass = DAY_SUNDAY;
      else if (column == saturdayColumn) dayClass = DAY_SATURDAY;
      grid.cellClass[cell] = dayClass;
      grid.nonWorkingDay[d - 1] = dayClass != DAY_WEEKDAY ? 1 : 0;
    }
  }

  for (int column = 0; column < kGridColumns; ++column) {
    for (int row = 0; row < kGridRows; ++row) {
      const int cell = CellIndex(column, row);
      int day = grid.cellDay[cell];
      if (!IsOtherMonthCell(day)) {
        if (day >= 1 && day <= 31) grid.dayCell[day] = {column, row};
      } else {
        // Takes the base off again, so a cell holding 131 shows "31". Such days stay out of
        // dayCell, which maps the selected month only.
        day = CellDayOfMonth(day);
      }
      SetDayText(grid.cellDayText[cell], day);
    }
  }
}

}  // namespace mirt
