// The holiday table: loading Holiday.Dat into the Dat section and looking up one date
// through the section's index tables, and today's law after the table's last year.
#include "holidays/holiday_table.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/base/profile.h"
#include "engine/base/sjis_text.h"
#include "holidays/current_law.h"

namespace mirt {

namespace {

constexpr int kLineBuffer = 64;
constexpr int kEquinoxKey = 32;
constexpr int kNameColumn = 14;

// Reads one line into a zeroed buffer, without its line end (LF, or CR LF when a Windows
// file is read on another system). The rest of a line too long for the buffer is skipped.
bool ReadLine(std::FILE* file, char (&line)[kLineBuffer]) {
  std::memset(line, 0, sizeof line);
  if (std::fgets(line, sizeof line, file) == nullptr) return false;
  std::size_t length = std::strlen(line);
  if (length > 0 && line[length - 1] == '\n') {
    line[--length] = '\0';
  } else if (length == sizeof line - 1) {
    int c;
    while ((c = std::fgetc(file)) != EOF && c != '\n') {
    }
  }
  if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
  return true;
}

std::uint16_t ClampYear(int year) {
  return static_cast<std::uint16_t>(std::clamp(year, 0, 0xFFFF));
}

// Era letter at `letterColumn`, the year within that era from the next column on.
void ReadEraYear(const char* line, int letterColumn, std::int16_t& era, std::uint16_t& year) {
  const int code = GetEraFromLetter(static_cast<unsigned char>(line[letterColumn]));
  era = static_cast<std::int16_t>(code);
  year = ClampYear(ConvertEraYear(ParseDecimal(line + letterColumn + 1), code));
}

}  // namespace

int LoadHolidays(const char* holidayFile, DatSection& dat) {
  if (holidayFile == nullptr) return 0;
  std::FILE* file = std::fopen(holidayFile, "r");
  if (file == nullptr) return 0;

  std::memset(&dat, 0, sizeof dat);
  for (int i = 0; i < kHolidayRecords; ++i) dat.order[i] = i;

  int n = 0;
  char line[kLineBuffer];
  while (n < kHolidayRecords && ReadLine(file, line)) {
    const int month = ParseDecimal(line);
    const int day = ParseDecimal(line + 3);
    if (month < 1 || month > 12 || day < 0 || day > 31) continue;
    const int key = day == 0 ? kEquinoxKey : day;

    HolidayRecord& record = dat.records[n];
    ReadEraYear(line, 6, record.fromEra, record.fromYear);
    ReadEraYear(line, 10, record.toEra, record.toYear);
    // The buffer is zeroed past the line's end, so a short line gives an empty name.
    CopyCut(record.name, sizeof record.name, line + kNameColumn);

    if (dat.firstRecord[month - 1][key - 1] == 0) dat.firstRecord[month - 1][key - 1] = n + 1;
    ++dat.recordCount[month - 1][key - 1];
    ++n;
  }
  std::fclose(file);
  LastRecordIndex(dat) = n - 1;
  return 1;
}

int FindHoliday(const DatSection& dat, const DateRecord* date, char* nameOut) {
  if (nameOut != nullptr) nameOut[0] = '\0';
  if (date == nullptr) return HOLIDAY_NONE;
  const int d = date->day, m = date->month, y = date->year;
  if (m < 1 || m > 12 || d < 1 || d > 31) return HOLIDAY_NONE;

  int equinox = 0, equinoxKind = HOLIDAY_NONE;
  if (m == 3) {
    equinox = GetVernalEquinoxDay(y);
    equinoxKind = HOLIDAY_VERNAL;
  } else if (m == 9) {
    equinox = GetAutumnalEquinoxDay(y);
    equinoxKind = HOLIDAY_AUTUMNAL;
  }
  const bool onEquinox = equinox != 0 && d == equinox;
  const int key = onEquinox ? kEquinoxKey : d;
  const int kind = onEquinox ? equinoxKind : HOLIDAY_FIXED;

  // The section is shared with other processes: positions and record numbers are checked
  // before use, so a damaged table gives no holiday rather than a stray read.
  const int first = dat.firstRecord[m - 1][key - 1];
  const int count = dat.recordCount[m - 1][key - 1];
  const bool indexed = first >= 1 && first <= kHolidayRecords && count >= 0;
  for (int i = 0; indexed && i < count && first - 1 + i < kHolidayRecords; ++i) {
    const int number = dat.order[first - 1 + i];
    if (number < 0 || number >= kHolidayRecords) continue;
    const HolidayRecord& record = dat.records[number];
    if (record.fromYear <= y && y <= record.toYear) {
      if (nameOut != nullptr) {
        std::memcpy(nameOut, record.name, sizeof record.name);
        nameOut[sizeof record.name - 1] = '\0';
      }
      return kind;
    }
  }
  const int lastYear = TableLastYear(dat);
  if (lastYear > 0 && y > lastYear) return CurrentLawHoliday(y, m, d, nameOut);
  return HOLIDAY_NONE;
}

int TableLastYear(const DatSection& dat) {
  // 元日 is in every year of a national table, so the last year of its records is the
  // last year the table covers; lines of one's own for later years do not move it.
  const int first = dat.firstRecord[0][0];
  const int count = dat.recordCount[0][0];
  if (first < 1 || first > kHolidayRecords || count < 0) return 0;
  int last = 0;
  for (int i = 0; i < count && first - 1 + i < kHolidayRecords; ++i) {
    const int number = dat.order[first - 1 + i];
    if (number < 0 || number >= kHolidayRecords) continue;
    last = std::max(last, static_cast<int>(dat.records[number].toYear));
  }
  return last;
}

}  // namespace mirt
