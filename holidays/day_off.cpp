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

// Writes the 12 rows with CR LF line ends, whatever the platform; a file that could not
// be written whole is removed again.
bool WriteRows(const char* fileName, const DayOffTable& table) {
  std::FILE* file = std::fopen(fileName, "wb");
  if (file == nullptr) return false;
  bool ok = true;
  for (const auto& row : table.rows) {
    char line[kDaysPerRow + 2];
    for (int d = 0; d < kDaysPerRow; ++d) line[d] = row[d] == '1' ? '1' : '0';
    line[kDaysPerRow] = '\r';
    line[kDaysPerRow + 1] = '\n';
    ok = ok && std::fwrite(line, 1, sizeof line, file) == sizeof line;
  }
  ok = std::fflush(file) == 0 && ok;
  ok = std::fclose(file) == 0 && ok;
  if (!ok) std::remove(fileName);
  return ok;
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

bool ToggleDayOffInFile(const char* dayOffStem, int month, int day, DayOffTable& table) {
  if (month < 1 || month > 12 || day < 1 || day > kDaysPerRow) return false;
  char& c = table.rows[month - 1][day - 1];
  c = c == '0' ? '1' : '0';

  const std::string target = DayOffFileName(dayOffStem, table.year);
  const std::string fresh = target + ".new";
  if (!WriteRows(fresh.c_str(), table)) return false;
  if (ReplaceFileWithNew(fresh.c_str(), target.c_str())) return true;
  std::remove(fresh.c_str());
  return false;
}

}  // namespace mirt
