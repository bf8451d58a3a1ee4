// Scanning the range around the selected date for any entry.
#include "schedule/reminder_scan.h"

#include <string>

#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "schedule/day_match.h"
#include "schedule/day_range.h"
#include "schedule/family_files.h"
#include "schedule/range_settings.h"

namespace mirt {
namespace {

// Finds out whether any entry falls in a range of days and starts the list only if one does.
// RunReminderScan builds the DayRange from the settings and passes it to FamilyHasEntryInRange,
// family by family, with one FamilyFiles shared by them all. The first match ends the search, so
// this order does not alter the answer.
constexpr ScheduleFamily kScanOrder[] = {FAMILY_ONE_OFF,       FAMILY_YEARLY,  FAMILY_MOVED_LATER,
                                         FAMILY_MOVED_EARLIER, FAMILY_MONTHLY, FAMILY_WEEKLY,
                                         FAMILY_BIRTHDAY};

bool FamilyHasEntryInRange(const DatSection& dat, FamilyFiles& files, ScheduleFamily family,
                           const DayRange& range) {
  const bool moves = family == FAMILY_MOVED_LATER || family == FAMILY_MOVED_EARLIER;
  MonthNonWorkingDays nonWorking(dat);
  RangeDays days(range);
  RangeDay day;
  while (days.Next(day)) {
    const FamilyFile* file = files.Get(family, day.year, day.month);
    if (file == nullptr) {
      // A file that does not vary by month would be absent for the later days too, so the family
      // is done; otherwise the scan resumes with the next month.
      if (!FamilyFileChangesWithMonth(family)) return false;
      days.SkipRestOfMonth();
      continue;
    }
    // Filled in before the matcher receives the day, and only for the two moved families.
    if (moves) day.nonWorkingDays = nonWorking.Of(day.year, day.month);
    DayBlockMatcher matcher(*file, family, day);
    if (matcher.Next() != nullptr) return true;  // birthdays count whatever the year of birth
  }
  return false;
}

}  // namespace

int ReminderRangeMode(const char* rangeText) {
  if (rangeText[0] == '0') return RANGE_AROUND;
  if (rangeText[0] == '1') return RANGE_MONTH;
  return RANGE_WEEK;
}

bool RunReminderScan(const SharedViews& views, const ProfileStore& profile,
                     const std::function<void()>& startListThread) {
  const RangeSettings settings = ReadRangeSettings(profile, *views.path);
  const DayRange days = RangeAroundDate(static_cast<RangeMode>(ReminderRangeMode(settings.range)),
                                        settings.pred, settings.aftd, GetSelectedYear(),
                                        GetSelectedMonth(), GetSelectedDay());
  if (days.count <= 0) return false;

  FamilyFiles files(*views.path);
  for (ScheduleFamily family : kScanOrder) {
    if (!FamilyHasEntryInRange(*views.dat, files, family, days)) continue;
    DateRecord selected{};
    GetSelectedDate(&selected);
    // Published before the callback, so the date is in place when the list thread starts.
    PublishSelectedDate(*views.day, selected);
    // Calling an empty std::function throws, so it is skipped; the result is still true.
    if (startListThread) startListThread();
    return true;
  }
  return false;
}

}  // namespace mirt
