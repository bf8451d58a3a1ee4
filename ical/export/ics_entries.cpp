// Gathering the schedule and birthday entries of a range with the days they fall on.
#include "ical/export/ics_entries.h"


#include "engine/base/sjis_literal.h"
#include "engine/mirtcore.h"
#include "list/entry_line.h"
#include "schedule/entry_time.h"
#include "engine/base/utf8_text.h"

namespace mirt::ical {

namespace {

using mirt::ScheduleFamily;

// The families in the list's order.
constexpr ScheduleFamily kEntryOrder[] = {mirt::FAMILY_ONE_OFF,      mirt::FAMILY_YEARLY,
                                          mirt::FAMILY_MOVED_EARLIER, mirt::FAMILY_MOVED_LATER,
                                          mirt::FAMILY_MONTHLY,       mirt::FAMILY_WEEKLY,
                                          mirt::FAMILY_BIRTHDAY};

std::string UidStem(ScheduleFamily family, const mirt::RangeDay& d, int number) {
  std::string stem;
  switch (family) {
    case mirt::FAMILY_ONE_OFF:
      stem = "once-";
      AppendDigits(stem, d.year, 4);
      AppendDigits(stem, d.month, 2);
      AppendDigits(stem, number, 2);
      break;
    case mirt::FAMILY_YEARLY:
      stem = "yearly-";
      AppendDigits(stem, d.month, 2);
      AppendDigits(stem, number, 2);
      break;
    case mirt::FAMILY_MONTHLY: stem = "monthly-" + std::to_string(number); break;
    case mirt::FAMILY_WEEKLY: stem = "weekly-" + std::to_string(number); break;
    case mirt::FAMILY_MOVED_LATER:
    case mirt::FAMILY_MOVED_EARLIER:
      stem = family == mirt::FAMILY_MOVED_LATER ? "later-" : "earlier-";
      stem += std::to_string(number) + '-';
      AppendDigits(stem, d.year, 4);
      AppendDigits(stem, d.month, 2);
      break;
    case mirt::FAMILY_BIRTHDAY:
      stem = "birthday-";
      AppendDigits(stem, d.month, 2);
      AppendDigits(stem, number, 2);
      break;
  }
  return stem;
}

Repeat RepeatOf(ScheduleFamily family) {
  switch (family) {
    case mirt::FAMILY_YEARLY:
    case mirt::FAMILY_BIRTHDAY: return REPEAT_YEARLY;
    case mirt::FAMILY_MONTHLY: return REPEAT_MONTHLY;
    case mirt::FAMILY_WEEKLY: return REPEAT_WEEKLY;
    default: return REPEAT_NONE;
  }
}

mirt::EntryKind EntryKindOf(ScheduleFamily family) {
  switch (family) {
    case mirt::FAMILY_YEARLY: return mirt::ENTRY_YEARLY;
    case mirt::FAMILY_MONTHLY: return mirt::ENTRY_MONTHLY;
    case mirt::FAMILY_WEEKLY: return mirt::ENTRY_WEEKLY;
    case mirt::FAMILY_MOVED_LATER:
    case mirt::FAMILY_MOVED_EARLIER: return mirt::ENTRY_MOVED_MONTHLY;
    default: return mirt::ENTRY_ONE_OFF;
  }
}


}  // namespace

EntryGatherer::EntryGatherer(const mirt::SharedViews& views, bool schedules, bool birthdays,
                             int& replaced)
    : views_(views), schedules_(schedules), birthdays_(birthdays), files_(*views.path),
      nonWorking_(*views.dat), replaced_(replaced) {}

// A UID names what an entry is, never its text: the kind, the day it stands on in its
// file (and the month of a moved monthly entry), and its place within that day: the n-th
// entry line that is not blank, or the n-th person of a birthday day. A birthday with a
// year of birth is one event per year, whose UID ends with that year.
void EntryGatherer::Day(mirt::RangeDay day, std::int64_t dayCount) {
  for (ScheduleFamily family : kEntryOrder) {
    if (family == mirt::FAMILY_BIRTHDAY ? !birthdays_ : !schedules_) continue;
    const mirt::FamilyFile* file = files_.Get(family, day.year, day.month);
    if (file == nullptr) continue;
    if (family == mirt::FAMILY_MOVED_LATER || family == mirt::FAMILY_MOVED_EARLIER)
      day.nonWorkingDays = nonWorking_.Of(day.year, day.month);
    mirt::DayBlockMatcher matcher(*file, family, day);
    int person = 0;
    while (const mirt::IndexedBlock* block = matcher.Next()) {
      mirt::BlockEntries entries(file->bytes, *block);
      std::string_view line;
      int place = 0;
      if (family == mirt::FAMILY_BIRTHDAY) ++person;
      while (entries.Next(line)) {
        const std::string_view raw = mirt::WithoutLineEnd(line);
        std::string text(raw);
        if (family == mirt::FAMILY_BIRTHDAY) {
          if (block->day.birthYear > day.year) break;
        } else {
          text = mirt::ExpandTabs(text, mirt::kLineBufferSize - 1);
        }
        if (text.find_first_not_of(' ') != std::string::npos) {
          ++place;
          std::string uid = UidStem(family, day, block->day.number) + '-';
          AppendDigits(uid, family == mirt::FAMILY_BIRTHDAY ? person : place, 1);
          if (family == mirt::FAMILY_BIRTHDAY && block->day.birthYear != 0) {
            uid += '-';
            AppendDigits(uid, day.year, 4);
          }
          Add(uid + kUidDomain, family, day, dayCount, block->day, text, raw);
        }
        if (family == mirt::FAMILY_BIRTHDAY) break;  // one name line per block
      }
    }
  }
}

void EntryGatherer::Add(const std::string& uid, ScheduleFamily family, const mirt::RangeDay& day,
                        std::int64_t dayCount, const mirt::DayLine& block,
                        const std::string& text, std::string_view raw) {
  auto found = index_.find(uid);
  if (found != index_.end()) {
    events_[found->second].dates.push_back(dayCount);
    return;
  }
  index_.emplace(uid, events_.size());
  EntryEvent& e = events_.emplace_back();
  e.uid = uid;
  e.repeat = family == mirt::FAMILY_BIRTHDAY && block.birthYear != 0 ? REPEAT_NONE
                                                                      : RepeatOf(family);
  e.month = day.month;
  e.day = day.day;
  e.weekday = day.weekday;
  e.dates.push_back(dayCount);
  if (family == mirt::FAMILY_BIRTHDAY) {
    e.isBirthday = true;
    e.birthYear = block.birthYear;
    // What the list shows: " の誕生日", or the age of this year's birthday.
    if (e.birthYear == 0) {
      e.summary = Utf8FromSjis(text + mirt::Sjis(u8" の誕生日").c_str(), replaced_);
    } else {
      e.summary = Utf8FromSjis(text, replaced_) + ' ' + std::to_string(day.year - e.birthYear) +
                  "歳の誕生日(" + BirthYearText(e.birthYear) + "年生まれ)";
    }
  } else {
    // An entry that starts with a time is a timed event: the summary without the time.
    const std::optional<EntryTime> time = ReadEntryTime(text);
    std::string_view shown = text;
    if (time) {
      e.startMinutes = time->start;
      e.endMinutes = time->end;
      shown.remove_prefix(time->textOffset);
    }
    e.summary = Utf8FromSjis(shown, replaced_);
    if (raw.find('\t') != std::string_view::npos) e.tabbedText = Utf8FromSjis(raw, replaced_);
    // The list's suffix without its parentheses: "毎年", "毎月", "毎週", "毎月15日".
    const std::string suffix = mirt::EntrySuffix(EntryKindOf(family), block.number);
    if (suffix.size() > 2) e.description = Utf8FromSjis(suffix.substr(1, suffix.size() - 2));
  }
}

std::string EntryGatherer::BirthYearText(int birthYear) const {
  DateRecord born{1, 1, birthYear, 0, 0, 0};
  char text[64] = "";
  FormatBirthYear(&born, text, sizeof text, views_.mirt->localeFlag,
                  views_.dateTp->listFormats.codes[0][mirt::FMT_YEAR1]);
  return Utf8FromSjis(text);
}
}  // namespace mirt::ical
