// Names of the schedule, birthday, journal and diary files.
#include "schedule/file_names.h"

#include <cstdio>

#include "engine/base/paths.h"
#include "engine/mirtcore.h"

namespace mirt {

// Builds the paths of the schedule, birthday, journal and diary files from a directory and a date.
// FamilyFileName chooses the builder and directory for a family; nothing here checks that a file
// exists. One character stands for the month: 10 + 87 is 97, the code of 'a', so November 2024
// gives "sch2024b.cal".
char FormatMonthCharacter(int month) {
  if (month >= 1 && month <= 9) return static_cast<char>('0' + month);
  if (month >= 10 && month <= 12) return static_cast<char>(month + 87);
  return '0';
}

std::string BuildOneOffFileName(std::string_view dir, int year, int month) {
  char name[32];
  std::snprintf(name, sizeof name, "sch%04d%c.cal", year, FormatMonthCharacter(month));
  return JoinPath(dir, name);
}

std::string BuildBirthdayFileName(std::string_view dir, int month) {
  char name[16];
  std::snprintf(name, sizeof name, "birthda%c.cal", FormatMonthCharacter(month));
  return JoinPath(dir, name);
}

std::string BuildYearlyFileName(std::string_view dir, int month) {
  // The engine call needs a NUL-terminated string, which a string_view does not promise.
  const std::string dirText(dir);
  char stem[kPathSlot * 2];
  // The year is fixed at 2000, so the name varies only with the month. The directory goes into the
  // call, hence no JoinPath here.
  if (BuildScheduleFileStem(stem, sizeof stem, dirText.c_str(), SCHEDULE_YEARLY, 2000, month) == 0) return {};
  return std::string(stem) + "cal";
}

std::string FamilyFileName(const PathSection& path, ScheduleFamily family, int year, int month) {
  switch (family) {
    case FAMILY_ONE_OFF: return BuildOneOffFileName(SlotText(path.scheduleDir), year, month);
    case FAMILY_YEARLY: return BuildYearlyFileName(SlotText(path.scheduleDir), month);
    case FAMILY_MONTHLY: return JoinPath(SlotText(path.scheduleDir), kMonthlyFileName);
    case FAMILY_MOVED_LATER: return JoinPath(SlotText(path.scheduleDir), kMovedLaterFileName);
    case FAMILY_MOVED_EARLIER: return JoinPath(SlotText(path.scheduleDir), kMovedEarlierFileName);
    case FAMILY_WEEKLY: return JoinPath(SlotText(path.scheduleDir), kWeeklyFileName);
    // Only birthdays use birthdayDir; the four single-file families above ignore year and month.
    case FAMILY_BIRTHDAY: return BuildBirthdayFileName(SlotText(path.birthdayDir), month);
  }
  return {};
}

std::string BuildJournalFileName(std::string_view dir, int year, int month, int day) {
  char name[48];
  std::snprintf(name, sizeof name, "%04d%02d%02d.JNL", year, month, day);
  return JoinPath(dir, name);
}

std::string BuildDiaryFileName(std::string_view dir, int year, int month, int day) {
  char name[48];
  // Two digits are a minimum: 1999 gives 99, but 5 March 2024 gives "ni1240305.day".
  std::snprintf(name, sizeof name, "ni%02d%02d%02d.day", year - 1900, month, day);
  return JoinPath(dir, name);
}

}  // namespace mirt
