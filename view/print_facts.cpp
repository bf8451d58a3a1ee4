// Gathering a printed day's facts from the engine, the holiday table and the list's lines.
#include "view/print_facts.h"

#include <cstdio>

#include "engine/base/sjis_literal.h"
#include "engine/mirtcore.h"
#include "holidays/day_facts.h"
#include "list/list_builder.h"
#include "list/list_content.h"
#include "schedule/day_range.h"

namespace mirt {
namespace {

// Collects the texts a printed day shows, for one day or a whole month. Both gatherers take
// everything but the entries from ChosenFacts, then build the list's lines for their dates and
// keep the kinds the choices want. The month version builds the list once and relies on its
// heading lines to tell which day the following entries belong to. Lines and sources are read in
// parallel, one source for the line of the same index.
std::string LunarText(const DayFacts& facts, int localeFlag) {
  if (!facts.lunarDate) return "";
  char text[40];
  if (localeFlag == 0)
    std::snprintf(text, sizeof text, "%s%s%d%s%d%s", kSjis<u8"旧">.c_str(),
                  facts.lunarLeap ? kSjis<u8"閏">.c_str() : "", facts.lunarMonth,
                  kSjis<u8"月">.c_str(), facts.lunarDay, kSjis<u8"日">.c_str());
  else
    std::snprintf(text, sizeof text, "L%s%d/%d", facts.lunarLeap ? "leap " : "", facts.lunarMonth,
                  facts.lunarDay);
  return text;
}

std::string KoyomiText(const DayKoyomi& k) {
  std::string text;
  // Term 0 is a real term and only a negative number means none, whereas for zassetsu 0 means
  // none.
  if (k.solarTerm >= 0) text = GetSolarTermName(k.solarTerm);
  if (k.zassetsu != 0) {
    char names[128] = "";
    FormatZassetsu(k.zassetsu, names, sizeof names);
    // The separator is added only when a solar term stands before it.
    if (!text.empty()) text += Sjis(u8"・").view();
    text += names;
  }
  return text;
}

// The chosen facts besides the entries, from the one gathering of a day's facts.
PrintDayFacts ChosenFacts(const SharedViews& views, const PrintChoices& choices, int year,
                          int month, int day) {
  PrintDayFacts f;
  if (views.dat == nullptr) return f;
  // Without the mirt section the lunar date takes its Japanese form.
  const int localeFlag = views.mirt != nullptr ? views.mirt->localeFlag : 0;
  const DayFacts facts = FactsOfDay(*views.dat, year, month, day);
  if (choices.holidays) f.holiday = facts.holidayName;
  if (choices.rokuyou) f.rokuyou = facts.rokuyou;
  if (choices.lunar) f.lunar = LunarText(facts, localeFlag);
  if (choices.koyomi) f.koyomi = KoyomiText(facts.koyomi);
  return f;
}

// Kind 0 is a birthday and any other kind counts as a schedule, so callers must sort out negative
// kinds, which are not entries, beforehand.
bool Wanted(const PrintChoices& choices, int editorKind) {
  return editorKind == 0 ? choices.birthdays : choices.schedules;
}

}  // namespace

PrintDayFacts GatherPrintDay(const SharedViews& views, const PrintChoices& choices, int year,
                             int month, int day) {
  // An invalid date yields empty facts before any lookup uses it.
  if (CheckDate(year, month, day) != DATE_VALID) return {};
  PrintDayFacts f = ChosenFacts(views, choices, year, month, day);
  // Building the list is skipped when neither kind of entry is wanted.
  if (choices.schedules || choices.birthdays) {
    ListContent content;
    BuildRangeContent(views, DayRange{year, month, day, 1}, content, nullptr);
    for (std::size_t i = 0; i < content.lines.size(); ++i)
      if (content.sources[i].editorKind >= 0 && Wanted(choices, content.sources[i].editorKind))
        f.entries.push_back(content.lines[i]);
  }
  return f;
}

std::vector<PrintDayFacts> GatherPrintMonth(const SharedViews& views, const PrintChoices& choices,
                                            int year, int month) {
  const int days = GetDaysInMonth(month, year);
  // One element more than the days lets the day number serve as index; a month of 0 days still
  // returns the unused element 0.
  std::vector<PrintDayFacts> month_facts(static_cast<std::size_t>(days + 1));
  for (int day = 1; day <= days; ++day)
    if (CheckDate(year, month, day) == DATE_VALID)
      month_facts[static_cast<std::size_t>(day)] = ChosenFacts(views, choices, year, month, day);
  // The other facts are complete at this point, so this return loses nothing.
  if (days == 0 || !(choices.schedules || choices.birthdays)) return month_facts;
  ListContent content;
  BuildRangeContent(views, DayRange{year, month, 1, days}, content, nullptr);
  int day = 0;  // of the latest heading: its entries follow it
  for (std::size_t i = 0; i < content.lines.size(); ++i) {
    const ListEntrySource& source = content.sources[i];
    if (source.editorKind < 0) {
      // A heading for the 15th sends the entries after it to index 15 until the next heading. A
      // heading outside the month sets 0, and the range test below then drops its entries.
      day = source.year == year && source.month == month ? source.day : 0;
      continue;
    }
    if (day >= 1 && day <= days && Wanted(choices, source.editorKind))
      month_facts[static_cast<std::size_t>(day)].entries.push_back(content.lines[i]);
  }
  return month_facts;
}

// The buffer holds either form even for the longest int; a count of 3 gives "3 more" when the
// locale flag is set.
std::string MoreEntriesLine(int count, int localeFlag) {
  char text[32];
  if (localeFlag == 0)
    std::snprintf(text, sizeof text, "%s%d%s", kSjis<u8"他">.c_str(), count, kSjis<u8"件">.c_str());
  else
    std::snprintf(text, sizeof text, "%d more", count);
  return text;
}

}  // namespace mirt
