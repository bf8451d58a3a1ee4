// Start date forms of the command line.
#include "family/start_date.h"

#include <cstring>
#include <string>

#include "engine/base/profile.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"

namespace mirt {
namespace {

// Keeps the command line in one buffer for the whole process and turns it into the selected date.
// SaveCommandLine has to run first, because ApplyStartDate and the overloads without a line read
// that buffer; until then it is empty and names no date. The last path component decides between
// the schedule file form and the plain date form.
char g_commandLine[kCommandLineBuffer];

// The last path component of the line: a monthly schedule file may come with its folder.
std::string_view LastComponent(std::string_view line) {
  std::size_t slash = line.rfind('\\');
  return slash == std::string_view::npos ? line : line.substr(slash + 1);
}

bool IsScheduleFileForm(std::string_view line) {
  std::string_view name = LastComponent(line);
  return name.substr(0, 3) == "SCH" || name.substr(0, 3) == "sch";
}

// The decimal value read from character `at`; 0 when the line is shorter.
int DecimalAt(std::string_view line, std::size_t at, std::size_t width = std::string::npos) {
  // Keeps substr from throwing when the line ends before this field.
  if (at >= line.size()) return 0;
  return ParseDecimal(std::string(line.substr(at, width)).c_str());
}

}  // namespace

void SaveCommandLine(const char* text) { CopyCut(g_commandLine, sizeof g_commandLine, text ? text : ""); }

const char* SavedCommandLine() { return g_commandLine; }

bool HasStartDate(std::string_view line) {
  if (line.empty()) return false;
  return IsScheduleFileForm(line) || DecimalAt(line, 0) != 0;
}

bool ParseStartDate(std::string_view line, int* year, int* month, int* day) {
  if (!HasStartDate(line)) return false;
  int y, m, d;
  if (IsScheduleFileForm(line)) {
    std::string_view name = LastComponent(line);
    y = DecimalAt(name, 3, 4);
    // In "sch2024b" the year is at 3 to 6 and the month character at 7: '1' to '9' give 1 to 9,
    // and 'b' gives 10 + 1 = 11.
    const char c = name.size() > 7 ? name[7] : '\0';
    m = c - '0';
    if (c >= 'A' && c <= 'C') m = 10 + (c - 'A');
    if (c >= 'a' && c <= 'c') m = 10 + (c - 'a');
    d = 1;
  } else {
    // In "2024/05/17" the fields start at 0, 5 and 8, so the zero padding matters.
    y = DecimalAt(line, 0);
    m = DecimalAt(line, 5);
    d = DecimalAt(line, 8);
  }
  if (year) *year = y;
  if (month) *month = m;
  if (day) *day = d;
  return true;
}

bool HasStartDate() { return HasStartDate(g_commandLine); }

bool ParseStartDate(int* year, int* month, int* day) {
  return ParseStartDate(g_commandLine, year, month, day);
}

bool ApplyStartDate(const DaySection& daySection) {
  int y = 0, m = 0, d = 0;
  if (!ParseStartDate(&y, &m, &d)) return false;
  DateRecord r = {d, m, y, 0, 0, 0};
  r.weekday = WeekdayOf(y, m, d);
  // The distance is counted from daySection.today, which must be filled before this call.
  r.daysFromToday = DaysBetween(&r, &daySection.today);
  return SetSelectedDate(&r) == 1;
}

}  // namespace mirt
