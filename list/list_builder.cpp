// Building the list: headings, entries with their suffixes, birthdays with the age.
#include "list/list_builder.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "holidays/holidays.h"
#include "list/entry_line.h"
#include "schedule/day_match.h"
#include "schedule/day_range.h"
#include "schedule/family_files.h"

namespace mirt {
namespace {

constexpr ScheduleFamily kListOrder[] = {FAMILY_ONE_OFF,     FAMILY_YEARLY,  FAMILY_MOVED_EARLIER,
                                         FAMILY_MOVED_LATER, FAMILY_MONTHLY, FAMILY_WEEKLY,
                                         FAMILY_BIRTHDAY};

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

// " %d歳の誕生日(%s年生まれ)" with the age and the engine's year text, or " の誕生日".
std::string BirthdaySuffix(const SharedViews& views, int year, int birthYear) {
  if (birthYear == 0) return " \x82\xCC\x92\x61\x90\xB6\x93\xFA";  // " の誕生日"
  DateRecord born{1, 1, birthYear, 0, 0, 0};
  char yearText[64] = "";
  FormatBirthYear(&born, yearText, sizeof yearText, views.mirt->localeFlag,
                  views.dateTp->listFormats.codes[0][FMT_YEAR1]);
  char suffix[160];
  // " %d歳の誕生日(%s年生まれ)"
  std::snprintf(suffix, sizeof suffix,
                " %d\x8D\xCE\x82\xCC\x92\x61\x90\xB6\x93\xFA(%s\x94\x4E\x90\xB6\x82\xDC\x82\xEA)",
                year - birthYear, yearText);
  return suffix;
}

// One day of the range: its heading is added before its first entry, and only then.
class DayLines {
 public:
  DayLines(const SharedViews& views, ListContent& content, const RangeDay& day)
      : views_(views), content_(content), day_(day) {}

  void Heading() {
    if (headed_) return;
    headed_ = true;
    AddDayHeading(views_, content_, day_.year, day_.month, day_.day);
    const int index = content_.LineCount() - 1;
    const DateRecord date{day_.day, day_.month, day_.year, day_.weekday, 0, 0};
    const int fromSelected = DaysBetween(&date, &views_.day->selected);
    if (content_.initialTopLine == -1 && fromSelected >= 0) {
      content_.initialTopLine = index;
      if (fromSelected == 0) content_.selectedHeadingLine = index;
    }
  }

  void Entries(DayBlockReader& blocks, ScheduleFamily family) {
    std::string_view line;
    while (blocks.NextEntry(line)) {
      Heading();
      AddEntryLine(content_, line, EntryKindOf(family), blocks.Block().number);
    }
  }

  void Birthday(DayBlockReader& blocks, const BirthdayTune* tune) {
    const int birthYear = blocks.Block().birthYear;
    if (birthYear > day_.year) return;
    std::string_view line;
    if (!blocks.NextEntry(line)) return;  // a day line without a name shows nothing
    std::string text(WithoutLineEnd(line));
    Heading();
    const DateRecord& today = views_.day->today;
    if (tune != nullptr && views_.env->midi != 0 && day_.day == today.day &&
        day_.month == today.month)
      CheckBirthdayTune(views_, *tune, day_.year, day_.month, day_.day);
    text += BirthdaySuffix(views_, day_.year, birthYear);
    AddListLine(content_, text);
  }

 private:
  const SharedViews& views_;
  ListContent& content_;
  RangeDay day_;
  bool headed_ = false;
};

}  // namespace

int HeadingClassDigit(const DatSection& dat, int year, int month, int day, char override) {
  const int weekday = WeekdayOf(year, month, day);
  const DateRecord date{day, month, year, weekday, 0, 0};
  const int kind = ClassifyHoliday(dat, &date, nullptr, weekday == 1 ? 1 : 0);
  int dayClass = DAY_WEEKDAY;
  if (kind == HOLIDAY_SUBSTITUTE) dayClass = DAY_SUBSTITUTE;
  else if (kind != HOLIDAY_NONE) dayClass = DAY_HOLIDAY;
  else if (weekday == 0) dayClass = DAY_SUNDAY;
  else if (weekday == 6) dayClass = DAY_SATURDAY;
  return EffectiveDayClass(dayClass, override);
}

void AddDayHeading(const SharedViews& views, ListContent& content, int year, int month, int day) {
  DateRecord date{day, month, year, WeekdayOf(year, month, day), 0, 0};
  date.daysFromToday = DaysBetween(&date, &views.day->today);

  DayOffTable overrides;
  const std::string dayOffStem(views.path->dayOffStem, strnlen(views.path->dayOffStem, kPathSlot));
  LoadDayOffOverrides(dayOffStem.c_str(), year, overrides);
  const bool inTable = month >= 1 && month <= 12 && day >= 1 && day <= 31;
  const char override = inTable ? overrides.At(month, day) : '0';

  char dateText[256] = "";
  FormatDate(&date, dateText, sizeof dateText, views.mirt->localeFlag,
             &views.dateTp->listFormats.codes[0][0], 0);
  std::string line = ":";
  line += static_cast<char>('0' + HeadingClassDigit(*views.dat, year, month, day, override));
  line += ' ';
  line += dateText;
  AddListLine(content, line);
}

void BuildListContent(const SharedViews& views, ListContent& content, const BirthdayTune* tune) {
  content.lines.clear();
  content.initialTopLine = -1;
  content.selectedHeadingLine = -1;

  const DateRecord& selected = views.day->selected;
  const OvlSection& ovl = *views.ovl;
  const DayRange range = RangeAroundDate(ListRangeMode(ovl.range), ovl.pred, ovl.aftd,
                                         selected.year, selected.month, selected.day);
  FamilyFiles files(*views.path);
  RangeDays days(*views.dat, range);
  RangeDay day;
  while (days.Next(day)) {
    DayLines lines(views, content, day);
    for (ScheduleFamily family : kListOrder) {
      const std::string* bytes = files.Get(family, day.year, day.month);
      if (bytes == nullptr) continue;
      LineReader reader(*bytes);
      DayBlockReader blocks(reader);
      DayBlockMatcher matcher(blocks, family, day);
      while (matcher.Next()) {
        if (family == FAMILY_BIRTHDAY) lines.Birthday(blocks, tune);
        else lines.Entries(blocks, family);
      }
    }
  }
}

}  // namespace mirt
