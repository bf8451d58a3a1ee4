// The user's per-year day-off overrides: their files, the table of one year, and the day
// classes they change.
#ifndef MIRT_HOLIDAYS_DAY_OFF_H
#define MIRT_HOLIDAYS_DAY_OFF_H

#include <string>

namespace mirt {

bool IsDayOff(int dayClass, char override);
int EffectiveDayClass(int dayClass, char override);

// Day-off overrides of one year: 12 rows of 31 '0'/'1' characters, a newline and a NUL.
struct DayOffTable {
  int year = 0;
  char rows[12][40] = {};
  char At(int month, int day) const { return rows[month - 1][day - 1]; }
};

// dayOffStem + four-digit year + ".cal"
std::string DayOffFileName(const char* dayOffStem, int year);

// Fills the table for the year from its file; '0' for every day without a file.
void LoadDayOffOverrides(const char* dayOffStem, int year, DayOffTable& table);

// Reads the table's year afresh from its file, flips the override of one day and saves the
// year's file through a new file that replaces the old one (callers that share the file
// with other processes hold the family's file mutex around it). Returns true when the file
// was written. On failure the old file stays as it was, the table holds what the file
// says (what it held before when the file is there but cannot be read, which is refused),
// and `error` (when given) receives the system's code of the failed step (0 for a day
// outside the table).
bool ToggleDayOffInFile(const char* dayOffStem, int month, int day, DayOffTable& table,
                        unsigned long* error = nullptr);

}  // namespace mirt

#endif
