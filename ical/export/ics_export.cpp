// The iCalendar text of a range of days, as `mirtcal ics` and the calendar's export write
// it. No stream: the text is built in memory and written by the caller.
#include "ical/export/ics_export.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/civil.h"
#include "engine/base/file_replace.h"
#include "engine/mirtcore.h"
#include "holidays/day_facts.h"
#include "holidays/day_off.h"
#include "holidays/holiday_law.h"
#include "holidays/holiday_table.h"
#include "ical/export/ics_entries.h"
#include "ical/export/ics_writer.h"
#include "ical/export/koyomi_events.h"
#include "engine/base/utf8_text.h"
#include "schedule/day_range.h"

namespace mirt::ical {

namespace {

// Repeating entries start on their first day on or after this one.
constexpr std::int64_t kRepeatAnchor = 0;  // 1970-01-01

// The UTF-8 of the rokuyou labels, each converted once.
class RokuyouTexts {
 public:
  // Looked up by the label's text, not its pointer, in a linear search. The reference points into
  // the vector, so a later call that adds a label can invalidate it; the caller copies it at once.
  const std::string& Of(const char* sjis) {
    for (const auto& [key, utf8] : cache_)
      if (key == sjis) return utf8;
    cache_.emplace_back(sjis, Utf8FromSjis(sjis));
    return cache_.back().second;
  }

 private:
  std::vector<std::pair<std::string, std::string>> cache_;
};

// Appends "旧" + "閏" for a leap month + month "月" day "日".
void AppendLunarText(std::string& text, int leap, int month, int day) {
  // Numbers are written without padding: leap month 6, day 5 gives "旧閏6月5日".
  text += "旧";
  if (leap != 0) text += "閏";
  AppendDigits(text, month, 1);
  text += "月";
  AppendDigits(text, day, 1);
  text += "日";
}

// The events of the range: per day its holiday, rokuyou and lunar date, day-off override,
// then the schedule and birthday entries.
void WriteCalendar(IcsWriter& writer, const mirt::SharedViews& views, const IcsRequest& request,
                   std::int64_t first, std::int64_t last) {
  writer.BeginCalendar();
  // The gatherer counts into the writer's own counter, so the total returned at the end covers
  // both.
  EntryGatherer entries(views, request.schedules, request.birthdays, writer.Replaced());
  RokuyouTexts rokuyou;
  mirt::DayOffTable overrides;
  int overridesYear = 0;
  const mirt::CivilDate start = mirt::CivilFromDays(first);
  // Both ends are included, hence the + 1: first == last is a range of one day.
  mirt::RangeDays days(mirt::DayRange{start.year, start.month, start.day, last - first + 1});
  mirt::RangeDay d;
  std::string uid, summary;
  // Builds the UID of the current d in the shared buffer, such as "holiday-20240101" plus the
  // domain. The next call overwrites it, so use the result before calling again.
  auto dayUid = [&](const char* kind) -> const std::string& {
    uid = kind;
    AppendDigits(uid, d.year, 4);
    AppendDigits(uid, d.month, 2);
    AppendDigits(uid, d.day, 2);
    uid += kUidDomain;
    return uid;
  };
  // z is the day count of d; the two must advance together, since UIDs come from d and event dates
  // from z.
  for (std::int64_t z = first; days.Next(d); ++z) {
    DateRecord record{d.day, d.month, d.year, d.weekday, 0, 0};
    char name[kHolidayNameBytes] = {};
    const int kind = mirt::ClassifyHoliday(*views.dat, &record, name, d.weekday == 1 ? 1 : 0);
    if (request.holidays && kind != mirt::HOLIDAY_NONE) {
      // strnlen keeps the read inside the array even when the name fills it without a terminator.
      writer.DayEvent(dayUid("holiday-"), z, Utf8FromSjis(std::string_view(name, strnlen(name, sizeof name)),
                                           writer.Replaced()),
                      "");
    }
    // The year check governs the lunar date too. Both texts share one event, joined by a space.
    if ((request.rokuyou || request.lunar) && HasRokuyou(d.year) != 0) {
      summary.clear();
      if (request.rokuyou) {
        const char* label = GetRokuyouName(d.year, d.month, d.day);
        // A null label must not reach Of, which compares it with a std::string.
        summary = rokuyou.Of(label != nullptr ? label : "");
      }
      int leap = 0, month = 0, day = 0;
      if (request.lunar && GetLunarDate(d.year, d.month, d.day, &leap, &month, &day) != 0) {
        if (!summary.empty()) summary += ' ';
        AppendLunarText(summary, leap, month, day);
      }
      if (!summary.empty()) writer.DayEvent(dayUid("day-"), z, summary, "");
    }
    if (request.koyomi) WriteKoyomiEvents(writer, z, d.year, d.month, d.day);
    if (request.daysOff) {
      // The table holds one year at a time and is reloaded when the range crosses into another.
      if (overridesYear != d.year) {
        mirt::LoadDayOffOverrides(views.path->dayOffStem, d.year, overrides);
        overridesYear = d.year;
      }
      if (overrides.At(d.month, d.day) == '1') {
        const int dayClass = mirt::DayClassOf(*views.dat, &record, d.weekday == 1 ? 1 : 0);
        writer.DayEvent(dayUid("dayoff-"), z, mirt::IsDayOff(dayClass, '1') ? "休日" : "出勤日", "");
      }
    }
    // Only gathered here: Entry chooses between RRULE and RDATE from an entry's complete list of
    // dates, so writing waits until the loop is over.
    if (request.schedules || request.birthdays) entries.Day(d, z);
  }
  // The zone is written once, ahead of the first event that names it, and left out when no entry
  // is timed.
  bool zoneWritten = false;
  for (const EntryEvent& e : entries.Events()) {
    if (e.startMinutes && !zoneWritten) {
      writer.TokyoZone();
      zoneWritten = true;
    }
    // A Monday entry that its weekly rule reproduces exactly starts on 1970-01-05, even if the
    // range begins decades later.
    writer.Entry(e, kRepeatAnchor);
  }
  writer.EndCalendar();
}

}  // namespace

int BuildIcsExport(const mirt::SharedViews& views, const IcsRequest& request, std::int64_t first,
                   std::int64_t last, const std::string& stamp, std::string& out) {
  IcsWriter writer(out, stamp);
  WriteCalendar(writer, views, request, first, last);
  return writer.Replaced();
}

unsigned long WriteIcsExportFile(const std::string& target, const mirt::SharedViews& views,
                                 const IcsRequest& request, std::int64_t first, std::int64_t last,
                                 int* replaced) {
  std::string text;
  // The text is complete in memory before the target is touched, and one stamp serves all its
  // events.
  const int count = BuildIcsExport(views, request, first, last, StampNow(), text);
  // Set before the write, so the caller gets the count even when writing fails.
  if (replaced != nullptr) *replaced = count;
  return mirt::WriteFileReplacing(target.c_str(), text);
}

}  // namespace mirt::ical
