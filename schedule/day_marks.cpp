// Marking the cells of the month grid from the schedule and birthday files.
#include "schedule/day_marks.h"

#include <cstdio>

#include "engine/mirtcore.h"
#include "schedule/day_blocks.h"
#include "schedule/file_names.h"

namespace mirt {
namespace {

// An open file, closed when it goes out of scope.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path)
      : file_(path.empty() ? nullptr : std::fopen(path.c_str(), "rb")) {}
  ~OpenFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  std::FILE* get() const { return file_; }

 private:
  std::FILE* file_;
};

// The forward-only cursor over the cells in reading order (along a row, then down).
class MarkCursor {
 public:
  explicit MarkCursor(MonthGrid& grid) : grid_(grid) {}
  bool Passed() const { return position_ >= kGridCells; }

  // Marks the cell of day d of the month, moving on while the cell shows an earlier day;
  // a day earlier than the cell under the cursor is left unmarked.
  void Mark(int d) {
    while (!Passed()) {
      const int cell = CellIndex(position_ % kGridColumns, position_ / kGridColumns);
      const int v = grid_.cellDay[cell];
      if (!IsOtherMonthCell(v) && d < v) return;
      if (!IsOtherMonthCell(v) && d == v) {
        grid_.cellMark[cell] = 1;
        return;
      }
      ++position_;
    }
  }

 private:
  MonthGrid& grid_;
  int position_ = 0;
};

// The moved monthly days follow the grid's classes, overrides aside.
std::uint32_t GridNonWorkingDays(const MonthGrid& grid, int daysInMonth) {
  std::uint32_t mask = 0;
  for (int d = 1; d <= daysInMonth && d <= 31; ++d) {
    if (grid.nonWorkingDay[d - 1] != 0) mask |= 1u << (d - 1);
  }
  return mask;
}

}  // namespace

void MarkDaysFromFile(MonthGrid& grid, const std::string& path, bool isBirthdayFile) {
  OpenFile file(path);
  if (file.get() == nullptr) return;
  const int year = grid.year;
  LineReader lines(file.get());
  DayBlockReader blocks(lines);
  MarkCursor cursor(grid);
  while (!cursor.Passed() && blocks.NextBlock()) {
    if (isBirthdayFile && year < blocks.Block().birthYear) continue;
    cursor.Mark(blocks.Block().number);
  }
}

void MarkMovedMonthly(MonthGrid& grid, const std::string& path, MoveDirection direction) {
  OpenFile file(path);
  if (file.get() == nullptr) return;
  const int days = GetDaysInMonth(grid.month, grid.year);
  const std::uint32_t nonWorking = GridNonWorkingDays(grid, days);
  LineReader lines(file.get());
  DayBlockReader blocks(lines);
  MarkCursor cursor(grid);
  while (!cursor.Passed() && blocks.NextBlock()) {
    const int d = MoveMonthlyDay(blocks.Block().number, days, direction, nonWorking);
    if (d != 0) cursor.Mark(d);
  }
}

void MarkWeeklyDays(MonthGrid& grid, const std::string& path, bool mondayFirst) {
  OpenFile file(path);
  if (file.get() == nullptr) return;
  const int lastDay = GetDaysInMonth(grid.month, grid.year);
  LineReader lines(file.get());
  DayBlockReader blocks(lines);
  while (blocks.NextBlock()) {
    const int w = blocks.Block().number;
    if (w < 0 || w > 6) continue;
    const int column = mondayFirst ? (w == 0 ? 6 : w - 1) : w;
    for (int row = 0; row < kGridRows; ++row) {
      const int cell = CellIndex(column, row);
      grid.cellMark[cell] = 1;
      if (grid.cellDay[cell] == lastDay) break;
    }
  }
}

void RefreshDayMarks(const SharedViews& views, MonthGrid& grid) {
  RebuildMonthGrid(views, grid);
  MarkMonthDays(views, grid);
}

void MarkMonthDays(const SharedViews& views, MonthGrid& grid) {
  for (int& mark : grid.cellMark) mark = 0;
  const PathSection& path = *views.path;
  const EnvSection& env = *views.env;
  const int year = grid.year;
  const int month = grid.month;
  auto name = [&](ScheduleFamily family) { return FamilyFileName(path, family, year, month); };

  MarkDaysFromFile(grid, name(FAMILY_ONE_OFF), false);
  if (env.cyear != 0) MarkDaysFromFile(grid, name(FAMILY_YEARLY), false);
  if (env.cmon != 0) {
    MarkDaysFromFile(grid, name(FAMILY_MONTHLY), false);
    MarkMovedMonthly(grid, name(FAMILY_MOVED_EARLIER), MOVE_EARLIER);
    MarkMovedMonthly(grid, name(FAMILY_MOVED_LATER), MOVE_LATER);
  }
  if (env.cweek != 0) MarkWeeklyDays(grid, name(FAMILY_WEEKLY), views.style->sps != 0);
  if (env.cbir != 0) MarkDaysFromFile(grid, name(FAMILY_BIRTHDAY), true);
}

}  // namespace mirt
