// Building the list: headings, entries with their suffixes, birthdays with the age.
#include "list/list_builder.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/slot_text.h"
#include "holidays/day_off.h"
#include "holidays/holiday_law.h"
#include "list/entry_line.h"
#include "schedule/day_match.h"
#include "schedule/day_range.h"
#include "schedule/editor_target.h"
#include "schedule/family_files.h"

namespace mirt {
namespace {

// Fills the list content day by day with a heading and the entries below it. BuildListContent
// turns the settings into a range, and BuildRangeContent walks its days, trying the families in
// the order of this table; the matcher picks the blocks of a family's file that fall on the day,
// and DayLines turns them into lines. A heading is added with the first entry, so a day without
// entries leaves no line. The source of a line is written right after the line is added, through
// sources.back().
constexpr ScheduleFamily kListOrder[] = {FAMILY_ONE_OFF,     FAMILY_YEARLY,  FAMILY_MOVED_EARLIER,
                                         FAMILY_MOVED_LATER, FAMILY_MONTHLY, FAMILY_WEEKLY,
                                         FAMILY_BIRTHDAY};

// Both moved families share one kind, whose suffix names the nominal day. Birthdays do not pass
// through here, as they get their own suffix.
EntryKind EntryKindOf(ScheduleFamily family) {
  switch (family) {
    case FAMILY_YEARLY: return ENTRY_YEARLY;
    case FAMILY_MONTHLY: return ENTRY_MONTHLY;
    case FAMILY_WEEKLY: return ENTRY_WEEKLY;
    case FAMILY_MOVED_LATER:
    case FAMILY_MOVED_EARLIER: return ENTRY_MOVED_MONTHLY;
    default: return ENTRY_ONE_OFF;
  }
}

RangeMode ListRangeMode(std::int32_t range) {
  if (range == 0) return RANGE_AROUND;
  if (range == 1) return RANGE_MONTH;
  return RANGE_WEEK;
}

// The engine's year texts of the years of birth, each formed once per build.
class BirthYearTexts {
 public:
  explicit BirthYearTexts(const SharedViews& views) : views_(views) {}
  // The reference stays valid while more years are added, because an unordered_map does not move
  // its elements when it grows.
  const std::string& Of(int birthYear) {
    auto found = texts_.find(birthYear);
    if (found != texts_.end()) return found->second;
    // The texts are kept by year alone, so January 1 stands in for the day of birth.
    DateRecord born{1, 1, birthYear, 0, 0, 0};
    char text[64] = "";
    FormatBirthYear(&born, text, sizeof text, views_.mirt->localeFlag,
                    views_.dateTp->listFormats.codes[0][FMT_YEAR1]);
    return texts_.emplace(birthYear, text).first->second;
  }

 private:
  const SharedViews& views_;
  std::unordered_map<int, std::string> texts_;
};

// " %d歳の誕生日(%s年生まれ)" with the age and the year text, or " の誕生日".
void AppendBirthdaySuffix(std::string& text, BirthYearTexts& years, int year, int birthYear) {
  // Year 0 means that the year of birth is not known, so neither age nor year is shown.
  if (birthYear == 0) {
    text += Sjis(u8" の誕生日");
    return;
  }
  text += ' ';
  // The age reached in the year of the listed day, not today's: born 1990, a day in 2026 gives 36.
  text += std::to_string(year - birthYear);
  text += Sjis(u8"歳の誕生日(");
  text += years.Of(birthYear);
  text += Sjis(u8"年生まれ)");
}

// One day of the range: its heading is added before its first entry, and only then.
class DayLines {
 public:
  // Made anew for each day, which resets the heading flag and the count of persons. The day is
  // copied; the views, content and year texts are references and must outlive this object.
  DayLines(const SharedViews& views, ListContent& content, BirthYearTexts& years,
           const RangeDay& day)
      : views_(views), content_(content), years_(years), day_(day) {}

  void Heading() {
    // Lets the callers ask for the heading before each line without adding it twice.
    if (headed_) return;
    headed_ = true;
    AddDayHeading(views_, content_, day_.year, day_.month, day_.day);
    const int index = content_.LineCount() - 1;
    const DateRecord date{day_.day, day_.month, day_.year, day_.weekday, 0, 0};
    const int fromSelected = DaysBetween(&date, &views_.day->selected);
    // The first heading on or after the selected date becomes the top line. With the 20th selected
    // and headings for the 18th and 22nd, that is the 22nd, and selectedHeadingLine stays -1
    // because the 20th has no heading.
    if (content_.initialTopLine == -1 && fromSelected >= 0) {
      content_.initialTopLine = index;
      if (fromSelected == 0) content_.selectedHeadingLine = index;
    }
  }

  void Entries(const FamilyFile& file, const IndexedBlock& block, ScheduleFamily family) {
    BlockEntries entries(file.bytes, block);
    std::string_view line;
    // The editor of a moved monthly entry opens on its stored day of this month.
    const bool moved = family == FAMILY_MOVED_LATER || family == FAMILY_MOVED_EARLIER;
    ListEntrySource source{FamilyEditorKind(family), day_.year, day_.month,
                           moved ? block.day.number : day_.day, 0};
    while (entries.Next(line)) {
      // Called inside the loop, so a block without entries does not bring up a heading.
      Heading();
      AddEntryLine(content_, line, EntryKindOf(family), block.day.number);
      // AddEntryLine has just pushed an empty source for this line, which is replaced here. The
      // entry number counts from 0 within the block.
      content_.sources.back() = source;
      ++source.entry;
    }
  }

  void Birthday(const FamilyFile& file, const IndexedBlock& block, const BirthdayTune* tune) {
    // The birthday editor lists every person of the day, born yet or not.
    const ListEntrySource source{0, day_.year, day_.month, day_.day, persons_++};
    const int birthYear = block.day.birthYear;
    // Leaves out people born after the listed year. An unknown year, 0, passes this test.
    if (birthYear > day_.year) return;
    BlockEntries entries(file.bytes, block);
    std::string_view line;
    if (!entries.Next(line)) return;  // a day line without a name shows nothing
    std::string text(WithoutLineEnd(line));
    Heading();
    const DateRecord& today = views_.day->today;
    if (tune != nullptr && views_.env->midi != 0 && day_.day == today.day &&
        day_.month == today.month)
      CheckBirthdayTune(views_, *tune, day_.year, day_.month, day_.day);
    AppendBirthdaySuffix(text, years_, day_.year, birthYear);
    AddListLine(content_, text);
    content_.sources.back() = source;
  }

 private:
  const SharedViews& views_;
  ListContent& content_;
  BirthYearTexts& years_;
  RangeDay day_;
  bool headed_ = false;
  int persons_ = 0;
};

}  // namespace

int HeadingClassDigit(const DatSection& dat, int year, int month, int day, char override) {
  const int weekday = WeekdayOf(year, month, day);
  const DateRecord date{day, month, year, weekday, 0, 0};
  return EffectiveDayClass(DayClassOf(dat, &date, weekday == 1 ? 1 : 0), override);
}

void AddDayHeading(const SharedViews& views, ListContent& content, int year, int month, int day) {
  DateRecord date{day, month, year, WeekdayOf(year, month, day), 0, 0};
  // Set before FormatDate below, which is given this record.
  date.daysFromToday = DaysBetween(&date, &views.day->today);

  DayOffTable overrides;
  // Held as a string because the loader is given a null-terminated pointer.
  const std::string dayOffStem(SlotText(views.path->dayOffStem));
  LoadDayOffOverrides(dayOffStem.c_str(), year, overrides);
  // Guards the table lookup: a month or day outside these bounds takes '0' as its override.
  const bool inTable = month >= 1 && month <= 12 && day >= 1 && day <= 31;
  const char override = inTable ? overrides.At(month, day) : '0';

  char dateText[256] = "";
  FormatDate(&date, dateText, sizeof dateText, views.mirt->localeFlag,
             &views.dateTp->listFormats.codes[0][0], 0);
  std::string line = ":";
  // The class must be 0 to 9 to fit in one character: class 3 gives a line that starts ":3 ". The
  // leading ':' is what tells a heading from an entry.
  line += static_cast<char>('0' + HeadingClassDigit(*views.dat, year, month, day, override));
  line += ' ';
  line += dateText;
  AddListLine(content, line);
  content.sources.back() = {-1, year, month, day, 0};  // no entry: the day it heads
}

void BuildListContent(const SharedViews& views, ListContent& content, const BirthdayTune* tune) {
  const DateRecord& selected = views.day->selected;
  const OvlSection& ovl = *views.ovl;
  // The range is centred on the selected date, while the tune in DayLines goes by today's.
  const DayRange range = RangeAroundDate(ListRangeMode(ovl.range), ovl.pred, ovl.aftd,
                                         selected.year, selected.month, selected.day);
  BuildRangeContent(views, range, content, tune);
}

void BuildRangeContent(const SharedViews& views, const DayRange& range, ListContent& content,
                       const BirthdayTune* tune) {
  // Lines, sources and both indexes are reset together, so a content object can be used again; an
  // index still at -1 afterwards means that no heading qualified.
  content.lines.clear();
  content.sources.clear();
  content.initialTopLine = -1;
  content.selectedHeadingLine = -1;

  // These helpers live outside the loop and serve the whole range, so a year's birth text, once
  // formed, is used again on later days.
  FamilyFiles files(*views.path);
  MonthNonWorkingDays nonWorking(*views.dat);
  BirthYearTexts years(views);
  RangeDays days(range);
  RangeDay day;
  while (days.Next(day)) {
    DayLines lines(views, content, years, day);
    for (ScheduleFamily family : kListOrder) {
      const FamilyFile* file = files.Get(family, day.year, day.month);
      // A family without a file for this month is passed over, and the day goes on with the next
      // one.
      if (file == nullptr) continue;
      // Has to come before the matcher is made, since the matcher receives the day with this value
      // in it. Other families do not ask for it.
      if (family == FAMILY_MOVED_LATER || family == FAMILY_MOVED_EARLIER)
        day.nonWorkingDays = nonWorking.Of(day.year, day.month);
      DayBlockMatcher matcher(*file, family, day);
      // A null block ends the family; one day may match several blocks, and their lines follow one
      // another under the same heading.
      while (const IndexedBlock* block = matcher.Next()) {
        if (family == FAMILY_BIRTHDAY) lines.Birthday(*file, *block, tune);
        else lines.Entries(*file, *block, family);
      }
    }
  }
}

}  // namespace mirt
