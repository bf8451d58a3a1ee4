// Names of the schedule and birthday files, one family per kind of repetition, and of the
// journal and diary files of a day. Every name is a directory, the separator and a name.
#ifndef MIRT_SCHEDULE_FILE_NAMES_H
#define MIRT_SCHEDULE_FILE_NAMES_H

#include <cstring>
#include <string>
#include <string_view>

#include "family/sections_layout.h"
#include "family/slot_text.h"

namespace mirt {

// The file families, each with its own kind of repetition.
enum ScheduleFamily {
  FAMILY_ONE_OFF,        // "sch" + year + month character, per year and month
  FAMILY_YEARLY,         // the engine's kind-2 stem + "cal", per month
  FAMILY_MONTHLY,        // "schedule.cal"
  FAMILY_MOVED_LATER,    // "schedulf.cal": off non-working days to the next working day
  FAMILY_MOVED_EARLIER,  // "schedull.cal": off non-working days to the previous one
  FAMILY_WEEKLY,         // "schedulw.cal", numbered by weekday
  FAMILY_BIRTHDAY        // "birthda" + month character, per month
};

inline constexpr char kMonthlyFileName[] = "schedule.cal";
inline constexpr char kMovedLaterFileName[] = "schedulf.cal";
inline constexpr char kMovedEarlierFileName[] = "schedull.cal";
inline constexpr char kWeeklyFileName[] = "schedulw.cal";

// '1'..'9' for January to September, 'a'..'c' for October to December ('0' otherwise).
char FormatMonthCharacter(int month);

std::string BuildOneOffFileName(std::string_view dir, int year, int month);
std::string BuildBirthdayFileName(std::string_view dir, int month);
// The engine's stem of kind 2 followed by "cal"; "" when the engine gives no stem.
std::string BuildYearlyFileName(std::string_view dir, int month);

// True for the families with a file per month (one-off, yearly, birthdays).
constexpr bool FamilyFileChangesWithMonth(ScheduleFamily family) {
  return family == FAMILY_ONE_OFF || family == FAMILY_YEARLY || family == FAMILY_BIRTHDAY;
}

// The file of a family for a day of (year, month), in the schedule or birthday directory.
std::string FamilyFileName(const PathSection& path, ScheduleFamily family, int year, int month);

// "%04d%02d%02d.JNL" and "ni%02d%02d%02d.day" (year - 1900) in the journal directory.
std::string BuildJournalFileName(std::string_view dir, int year, int month, int day);
std::string BuildDiaryFileName(std::string_view dir, int year, int month, int day);

}  // namespace mirt

#endif
