// The user's day-off overrides: what an override does to a day class, and the per-year
// DOff files that hold them (read leniently, written through a replacing new file).
#include "holidays/day_off.h"

#include <cstdio>
#include <cstring>
#include <string>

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

// One line into the row (at most 39 characters); the rest of a longer line is skipped.
bool ReadRow(std::FILE* file, char (&row)[40]) {
  if (std::fgets(row, sizeof row, file) == nullptr) return false;
  const std::size_t length = std::strlen(row);
  if (length == sizeof row - 1 && row[length - 1] != '\n') {
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
  }
  return true;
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

void LoadDayOffOverrides(const char* dayOffStem, int year, DayOffTable& table) {
  ClearTable(year, table);
  std::FILE* file = std::fopen(DayOffFileName(dayOffStem, year).c_str(), "r");
  if (file == nullptr) return;
  for (auto& row : table.rows) {
    if (!ReadRow(file, row)) break;
    for (int i = 0; i <= kDaysPerRow; ++i)
      if (row[i] != '0' && row[i] != '1') row[i] = '0';
    row[kDaysPerRow] = '\n';
    row[kDaysPerRow + 1] = '\0';
  }
  std::fclose(file);
}

bool ToggleDayOffInFile(const char* dayOffStem, int month, int day, DayOffTable& table,
                        unsigned long* error) {
  if (error != nullptr) *error = 0;
  if (month < 1 || month > 12 || day < 1 || day > kDaysPerRow) return false;
  // The file as it is now, not as this process last read it: another calendar may have
  // toggled another day since.
  const int year = table.year;
  LoadDayOffOverrides(dayOffStem, year, table);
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
