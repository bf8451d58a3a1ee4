// Planning the reminders of the days around now.
#include "reminders/reminder_plan.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <tuple>

#include "engine/base/civil.h"
#include "schedule/day_match.h"
#include "schedule/day_range.h"
#include "schedule/entry_time.h"
#include "schedule/family_files.h"

namespace mirt {
namespace {

// Plans the reminders around a given minute. PlanReminders turns the minute and the lead into a
// window of due times and walks the days whose entries can fall into it; AddDay reads each
// family's file for such a day and keeps the timed entries due inside the window. The collected
// list is then sorted and freed of doubles. The file and day-off readers are made once per plan
// and shared by all its days.
constexpr ScheduleFamily kTimedFamilies[] = {FAMILY_ONE_OFF,       FAMILY_YEARLY,
                                             FAMILY_MOVED_LATER,   FAMILY_MOVED_EARLIER,
                                             FAMILY_MONTHLY,       FAMILY_WEEKLY};
constexpr int kMinutesPerDay = 24 * 60;
constexpr int kMostLead = kMinutesPerDay;

void AddDay(FamilyFiles& files, MonthNonWorkingDays& nonWorking,
            const RangeDay& day, std::int64_t dayCount, int lead, std::int64_t from,
            std::int64_t to, std::vector<Reminder>& out) {
  for (ScheduleFamily family : kTimedFamilies) {
    const FamilyFile* file = files.Get(family, day.year, day.month);
    if (file == nullptr) continue;
    RangeDay d = day;
    // Only the moved families are given the month's days off, in a copy, so the other families
    // match against the day as it came in.
    if (family == FAMILY_MOVED_LATER || family == FAMILY_MOVED_EARLIER)
      d.nonWorkingDays = nonWorking.Of(day.year, day.month);
    DayBlockMatcher matcher(*file, family, d);
    const bool moved = family == FAMILY_MOVED_LATER || family == FAMILY_MOVED_EARLIER;
    while (const IndexedBlock* block = matcher.Next()) {
      BlockEntries entries(file->bytes, *block);
      std::string_view line;
      // Counts the lines without a time too, as the number is the entry's place in its block: when
      // only the second line has a time, its entry is 1.
      for (int entry = 0; entries.Next(line); ++entry) {
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
        const std::optional<EntryTime> time = ReadEntryTime(line);
        if (!time) continue;
        // May fall on the day before: day 100, start 5 and lead 10 give 143995, which is 23:55 of
        // day 99.
        const std::int64_t due = MinuteCount(dayCount, time->start) - lead;
        if (due < from || due > to) continue;
        out.push_back({dayCount, time->start, due, std::string(line), family,
                       moved ? block->day.number : day.day, entry});
      }
    }
  }
}

}  // namespace

std::int64_t MinuteCount(std::int64_t dayCount, int minuteOfDay) {
  return dayCount * kMinutesPerDay + minuteOfDay;
}

std::int64_t MinuteCount(const LocalTime& t) {
  return MinuteCount(DaysFromCivil(t.date.year, t.date.month, t.date.day), t.hour * 60 + t.minute);
}

std::vector<Reminder> PlanReminders(const SharedViews& views, std::int64_t now, int lead) {
  std::vector<Reminder> out;
  if (lead <= 0 || lead > kMostLead || views.path == nullptr || views.dat == nullptr) return out;
  const std::int64_t from = now - kMissedWindow;
  const std::int64_t to = now + kMinutesPerDay;
  // The entries whose due times can fall in [from, to]: from the day of `from` to the day
  // of `to` + lead.
  const std::int64_t firstDay = (from >= 0 ? from : from - kMinutesPerDay + 1) / kMinutesPerDay;
  // With now 1400 and lead 60, an entry at 00:10 of day 2 is due at 2830, inside the window up to
  // 2840; without the lead the walk would stop at day 1.
  const std::int64_t lastDay = (to + lead) / kMinutesPerDay;
  FamilyFiles files(*views.path);
  MonthNonWorkingDays nonWorking(*views.dat);
  for (std::int64_t z = std::max(firstDay, kFirstDay); z <= std::min(lastDay, kLastDay); ++z) {
    const CivilDate c = CivilFromDays(z);
    RangeDay day;
    day.year = static_cast<int>(c.year);
    day.month = c.month;
    day.day = c.day;
    day.weekday = WeekdayFromDays(z);
    day.daysInMonth = DaysInMonth(c.year, c.month);
    AddDay(files, nonWorking, day, z, lead, from, to, out);
  }
  // Ties in the files' order of kinds, so an entry two files hold opens the first.
  auto order = [](const Reminder& a, const Reminder& b) {
    return std::tie(a.due, a.start, a.day, a.text, a.family) <
           std::tie(b.due, b.start, b.day, b.text, b.family);
  };
  std::stable_sort(out.begin(), out.end(), order);
  // Works only after the sort, which puts equal reminders side by side; the one of the lowest
  // family stays.
  out.erase(std::unique(out.begin(), out.end(),
                        [](const Reminder& a, const Reminder& b) { return a.Same(b); }),
            out.end());
  return out;
}

}  // namespace mirt
