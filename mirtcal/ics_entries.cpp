// Gathering the schedule and birthday entries of a range with the days they fall on.
#include "mirtcal/ics_entries.h"

#include <cstdio>

#include "engine/mirtcore.h"
#include "list/entry_line.h"
#include "mirtcal/utf8_text.h"

namespace mirtcal {

namespace {

using mirt::ScheduleFamily;

// FNV-1a of the bytes, as 16 hex digits: the part of a UID that names an entry's text.
std::string TextHash(std::string_view bytes) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (char c : bytes) {
    // The cast matters for Shift-JIS bytes of 0x80 and above: a signed char would be sign-extended
    // and alter the upper bits of the hash.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

// The families in the list's order.
constexpr ScheduleFamily kEntryOrder[] = {mirt::FAMILY_ONE_OFF,      mirt::FAMILY_YEARLY,
                                          mirt::FAMILY_MOVED_EARLIER, mirt::FAMILY_MOVED_LATER,
                                          mirt::FAMILY_MONTHLY,       mirt::FAMILY_WEEKLY,
                                          mirt::FAMILY_BIRTHDAY};

// Decides which occurrences share an event, since Add merges equal UIDs. Yearly entries and
// birthdays leave out the year, and monthly and weekly ones carry just their number, as in
// "weekly-3", so their repeats fall together. One-off and moved entries include year and month,
// which keeps each month's occurrence separate.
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

// Moved entries fall to the default: their date shifts with the non-working days, so each
// occurrence stands alone, in line with the year and month in their UID stem.
Repeat RepeatOf(ScheduleFamily family) {
  switch (family) {
    case mirt::FAMILY_YEARLY:
    case mirt::FAMILY_BIRTHDAY: return REPEAT_YEARLY;
    case mirt::FAMILY_MONTHLY: return REPEAT_MONTHLY;
    case mirt::FAMILY_WEEKLY: return REPEAT_WEEKLY;
    default: return REPEAT_NONE;
  }
}

// Birthdays would land in the default too, but Add asks only for the other families.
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

// Events and their dates are stored in call order, so days have to be passed in ascending order
// for Events() to be sorted by first day. The day is taken by value because the non-working days
// are filled in here.
void EntryGatherer::Day(mirt::RangeDay day, std::int64_t dayCount) {
  for (ScheduleFamily family : kEntryOrder) {
    if (family == mirt::FAMILY_BIRTHDAY ? !birthdays_ : !schedules_) continue;
    const mirt::FamilyFile* file = files_.Get(family, day.year, day.month);
    if (file == nullptr) continue;
    if (family == mirt::FAMILY_MOVED_LATER || family == mirt::FAMILY_MOVED_EARLIER)
      day.nonWorkingDays = nonWorking_.Of(day.year, day.month);
    // Counting restarts for each day and family, so the second of two identical weekly lines gets
    // "-2" every week and keeps joining the same event.
    std::map<std::string, int> seen;  // identical entries of one day told apart
    mirt::DayBlockMatcher matcher(*file, family, day);
    while (const mirt::IndexedBlock* block = matcher.Next()) {
      mirt::BlockEntries entries(file->bytes, *block);
      std::string_view line;
      while (entries.Next(line)) {
        std::string text(mirt::WithoutLineEnd(line));
        if (family == mirt::FAMILY_BIRTHDAY) {
          // Skips the whole block in years before the birth: a birth year of 2000 yields nothing
          // for 1999. A birth year of 0 passes.
          if (block->day.birthYear > day.year) break;
        } else {
          text = mirt::ExpandTabs(text, mirt::kLineBufferSize - 1);
        }
        if (text.find_first_not_of(' ') != std::string::npos) {
          // For birthdays the hash also covers the birth year, so two people with the same name
          // and day but different years stay two events.
          std::string key = UidStem(family, day, block->day.number) + '-' +
                            TextHash(text + (family == mirt::FAMILY_BIRTHDAY
                                                 ? '|' + std::to_string(block->day.birthYear)
                                                 : std::string()));
          const int n = ++seen[key];
          if (n > 1) key += '-' + std::to_string(n);
          Add(key + kUidDomain, family, day, dayCount, block->day, text);
        }
        // Also reached when the name line is blank, so later lines of the block are not taken for
        // a name.
        if (family == mirt::FAMILY_BIRTHDAY) break;  // one name line per block
      }
    }
  }
}

void EntryGatherer::Add(const std::string& uid, ScheduleFamily family, const mirt::RangeDay& day,
                        std::int64_t dayCount, const mirt::DayLine& block,
                        const std::string& text) {
  // A known UID only gains another date; its summary, description, month, day and weekday remain
  // those of the first occurrence.
  auto found = index_.find(uid);
  if (found != index_.end()) {
    events_[found->second].dates.push_back(dayCount);
    return;
  }
  // Has to precede emplace_back, as the current size is the position the new event will take.
  // Positions are stored because growth of the vector may move its elements.
  index_.emplace(uid, events_.size());
  EntryEvent& e = events_.emplace_back();
  e.uid = uid;
  e.repeat = RepeatOf(family);
  e.month = day.month;
  e.day = day.day;
  e.weekday = day.weekday;
  e.dates.push_back(dayCount);
  if (family == mirt::FAMILY_BIRTHDAY) {
    e.isBirthday = true;
    e.birthYear = block.birthYear;
    e.summary = Utf8FromSjis(text, replaced_) + " の誕生日";
    // Birth year 0 leaves the description empty.
    if (e.birthYear != 0) e.description = BirthYearText(e.birthYear) + "年生まれ";
  } else {
    e.summary = Utf8FromSjis(text, replaced_);
    // The list's suffix without its parentheses: "毎年", "毎月", "毎週", "毎月15日".
    const std::string suffix = mirt::EntrySuffix(EntryKindOf(family), block.number);
    // The parentheses are cut off before conversion, one byte at each end. The size test skips an
    // empty suffix and keeps size() - 2 from wrapping round.
    if (suffix.size() > 2) e.description = Utf8FromSjis(suffix.substr(1, suffix.size() - 2));
  }
}

std::string EntryGatherer::BirthYearText(int birthYear) const {
  DateRecord born{1, 1, birthYear, 0, 0, 0};
  // Starts as an empty string, so the conversion below has valid text even if nothing is written.
  char text[64] = "";
  FormatBirthYear(&born, text, sizeof text, views_.mirt->localeFlag,
                  views_.dateTp->listFormats.codes[0][mirt::FMT_YEAR1]);
  return Utf8FromSjis(text);
}
}  // namespace mirtcal
