// The user's day-off overrides: what an override does to a day class, and the per-year
// DOff files that hold them (read leniently, whatever their line ends, and written through
// a replacing new file).
#include "holidays/day_off.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/base/file_read.h"
#include "engine/base/file_replace.h"
#include "holidays/holiday_law.h"

namespace mirt {

namespace {

constexpr int kDaysPerRow = 31;

void ClearTable(int year, DayOffTable& table) {
  table.year = year;
  for (auto& row : table.rows) {
    std::memset(row, '0', kDaysPerRow);
    row[kDaysPerRow] = '\n';
    std::memset(row + kDaysPerRow + 1, 0, sizeof row - kDaysPerRow - 1);
  }
}

// The 12 rows as the file holds them: 31 characters and CR LF each, whatever the platform.
std::string FileBytes(const DayOffTable& table) {
  std::string bytes;
  for (const auto& row : table.rows) {
    for (int d = 0; d < kDaysPerRow; ++d) bytes += row[d] == '1' ? '1' : '0';
    bytes += "\r\n";
  }
  return bytes;
}

}  // namespace

bool IsDayOff(int dayClass, char override) {
  switch (dayClass) {
    case DAY_SUNDAY:
    case DAY_HOLIDAY:
    case DAY_SUBSTITUTE:
      return override == '0';
    case DAY_WEEKDAY:
    case DAY_SATURDAY:
      return override == '1';
    default:
      return false;
  }
}

int EffectiveDayClass(int dayClass, char override) {
  if (override != '1') return dayClass;
  switch (dayClass) {
    case DAY_SUNDAY:
    case DAY_HOLIDAY:
    case DAY_SUBSTITUTE:
      return DAY_WEEKDAY;
    case DAY_WEEKDAY:
    case DAY_SATURDAY:
      return DAY_SUNDAY;
    default:
      return dayClass;
  }
}

std::string DayOffFileName(const char* dayOffStem, int year) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", year);
  std::string name = dayOffStem != nullptr ? dayOffStem : "";
  return name + digits + ".cal";
}

namespace {

// The table from the year's file; false, with the system's code, when the file is there
// but cannot be read (a missing file is a table of '0's).
bool ReadDayOffFile(const char* dayOffStem, int year, DayOffTable& table, unsigned long& error) {
  ClearTable(year, table);
  std::string bytes;
  error = 0;
  if (!ReadWholeFile(DayOffFileName(dayOffStem, year), bytes, &error)) {
    if (IsMissingFileError(error)) error = 0;
    return error == 0;
  }
  // A line ends at CR LF, LF or a lone CR, as the other readers of the family take them:
  // a file saved by an editor with CR only is twelve months, not one.
  const std::string_view text = bytes;
  std::size_t at = 0;
  for (auto& row : table.rows) {
    if (at >= text.size()) break;
    const std::size_t end = std::min(text.find_first_of("\r\n", at), text.size());
    const std::string_view line = text.substr(at, end - at);
    for (std::size_t d = 0; d < kDaysPerRow && d < line.size(); ++d)
      row[d] = line[d] == '1' ? '1' : '0';
    at = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return true;
}

}  // namespace

void LoadDayOffOverrides(const char* dayOffStem, int year, DayOffTable& table) {
  unsigned long ignored = 0;
  ReadDayOffFile(dayOffStem, year, table, ignored);
}

bool ToggleDayOffInFile(const char* dayOffStem, int month, int day, DayOffTable& table,
                        unsigned long* error) {
  if (error != nullptr) *error = 0;
  if (month < 1 || month > 12 || day < 1 || day > kDaysPerRow) return false;
  // The file as it is now, not as this process last read it: another calendar may have
  // toggled another day since.
  const int year = table.year;
  unsigned long unread = 0;
  DayOffTable now;
  // A file that cannot be read now is not rewritten from a table of '0's.
  if (!ReadDayOffFile(dayOffStem, year, now, unread)) {
    if (error != nullptr) *error = unread;
    return false;
  }
  table = now;
  char& c = table.rows[month - 1][day - 1];
  c = c == '0' ? '1' : '0';
  const std::string target = DayOffFileName(dayOffStem, year);
  const unsigned long failure = WriteFileReplacing(target.c_str(), FileBytes(table));
  if (failure == 0) return true;
  if (error != nullptr) *error = failure;
  LoadDayOffOverrides(dayOffStem, year, table);
  return false;
}

}  // namespace mirt
