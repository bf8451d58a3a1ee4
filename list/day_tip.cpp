// Building the day's tooltip text from the engine's facts, the holiday law and the list's
// own lines for that one day.
#include "list/day_tip.h"

#include <cstdio>
#include <string_view>

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "holidays/day_facts.h"
#include "list/list_builder.h"
#include "list/list_content.h"
#include "schedule/day_range.h"

namespace mirt {
namespace {

// Puts together the tooltip text of one day and works out which date a cell of the month grid
// shows. BuildDayTipText refuses an invalid date first, then passes one growing string through the
// helpers in the order the lines appear: date, holiday, rokuyou, lunar date, koyomi facts,
// entries. The helpers add their lines through AddLine, so a missing fact leaves no blank line.
// The entries come from the same builder as the schedule list, run for a single day.
constexpr const char* kYearWord = kSjis<u8"年">;
constexpr const char* kMonthWord = kSjis<u8"月">;
constexpr const char* kDayWord = kSjis<u8"日">;

// The line end goes in front of a new line, and not before the first, so the text does not end in
// CR LF.
void AddLine(std::string& text, std::string_view line) {
  if (!text.empty()) text += "\r\n";
  text += line;
}

// "2026年3月20日(金) 令和8年" (元年 for an era's first year); Western: "Fri 2026-03-20
// (Reiwa 8)". Before Meiji the era part is left out.
std::string DateLine(int year, int month, int day, int localeFlag, const DayTipWords& words) {
  int era = 0;
  const int eraYear = GetEraYearOf(year, month, day, &era);
  const char* weekday = words.weekdays[WeekdayOf(year, month, day)].c_str();
  char text[96];
  if (localeFlag == 0) {
    std::snprintf(text, sizeof text, "%d%s%d%s%d%s(%s)", year, kYearWord, month, kMonthWord,
                  day, kDayWord, weekday);
  } else {
    std::snprintf(text, sizeof text, "%s %04d-%02d-%02d", weekday, year, month, day);
  }
  std::string line = text;
  // Must come before the era name is asked for, since a western year has no era part to add.
  if (era == ERA_WESTERN) return line;
  const char* eraName = GetEraName(era, localeFlag);
  if (localeFlag == 0) {
    line += ' ';
    line += eraName;
    line += eraYear == 1 ? std::string(Sjis(u8"元").view()) : std::to_string(eraYear);
    line += kYearWord;
  } else {
    line += " (";
    line += eraName;
    line += ' ';
    line += std::to_string(eraYear);
    line += ')';
  }
  return line;
}

// A leap month puts the leap word before the numbers: month 6, day 3 ends in "6/3", or in the
// Japanese form when localeFlag is 0.
void AddLunarLine(std::string& text, const DayFacts& facts, int localeFlag,
                  const DayTipWords& words) {
  if (!facts.lunarDate) return;
  std::string line = words.lunar;
  if (facts.lunarLeap) line += words.leap;
  char numbers[32];
  if (localeFlag == 0) {
    std::snprintf(numbers, sizeof numbers, "%d%s%d%s", facts.lunarMonth, kMonthWord,
                  facts.lunarDay, kDayWord);
  } else {
    std::snprintf(numbers, sizeof numbers, "%d/%d", facts.lunarMonth, facts.lunarDay);
  }
  line += numbers;
  AddLine(text, line);
}

// A negative value means the fact is missing, except for zassetsu, where 0 does.
void AddKoyomiLines(std::string& text, const DayKoyomi& k, const DayTipWords& words) {
  if (k.solarTerm >= 0) AddLine(text, words.term + GetSolarTermName(k.solarTerm));
  if (k.zassetsu != 0) {
    char names[128] = "";
    FormatZassetsu(k.zassetsu, names, sizeof names);
    AddLine(text, words.zassetsu + names);
  }
  if (k.moonAgeTenths >= 0) {
    char age[32];
    // The age is split with integers: 147 tenths become "14.7".
    std::snprintf(age, sizeof age, "%d.%d", k.moonAgeTenths / 10, k.moonAgeTenths % 10);
    std::string line = words.moonAge + age;
    if (k.moonPhase >= 0) {
      line += ' ';
      line += GetMoonPhaseName(k.moonPhase);
    }
    AddLine(text, line);
  }
  if (k.sexagenary >= 0) AddLine(text, words.sexagenary + GetSexagenaryName(k.sexagenary));
}

// The list's entry lines of that one day (its heading left out), the first few, cut.
void AddEntryLines(std::string& text, const SharedViews& views, int year, int month, int day) {
  ListContent content;
  // The null tune keeps a tooltip from playing the birthday tune or marking it as played.
  BuildRangeContent(views, DayRange{year, month, day, 1}, content, nullptr);
  int shown = 0;
  for (const std::string& line : content.lines) {
    if (!line.empty() && line[0] == ':') continue;  // the day's heading
    // Tested before a line is added, so the "…" line appears only when a fifth entry exists;
    // exactly four entries show without it.
    if (shown == kTipEntryLines) {
      AddLine(text, Sjis(u8"…").view());
      return;
    }
    const std::size_t keep = SjisPrefixLength(line, kTipEntryBytes);
    std::string cut = line.substr(0, keep);
    // The mark comes on top of the kept bytes, so a cut line can be longer than kTipEntryBytes.
    if (keep < line.size()) cut += Sjis(u8"…").view();
    AddLine(text, cut);
    ++shown;
  }
}

}  // namespace

// A position outside the grid and a cell without a day both give the all-zero date, which callers
// must check for.
CellDate DateOfCell(const MonthGrid& grid, int year, int month, int column, int row) {
  if (column < 0 || column >= kGridColumns || row < 0 || row >= kGridRows) return {};
  const int cellDay = grid.cellDay[CellIndex(column, row)];
  if (cellDay <= 0) return {};
  CellDate date{year, month, CellDayOfMonth(cellDay)};
  if (!IsOtherMonthCell(cellDay)) return date;
  // An other month's cell before day 1 (in reading order) is of the month before.
  const GridCell first = grid.dayCell[1];
  // Both positions are counted cell by cell along the rows. With day 1 in row 0, column 3, the
  // other month's cells in columns 0 to 2 belong to the month before, and those after the month's
  // end to the next.
  const bool before = row * kGridColumns + column < first.row * kGridColumns + first.column;
  if (before) StepToPreviousMonth(&date.year, &date.month);
  else StepToNextMonth(&date.year, &date.month);
  return date;
}

std::string BuildDayTipText(const SharedViews& views, const DayTipWords& words, int year,
                            int month, int day) {
  // Has to stay first: the weekday and the facts below are worked out from this date.
  if (CheckDate(year, month, day) != DATE_VALID) return "";
  const int localeFlag = views.mirt->localeFlag;
  std::string text = DateLine(year, month, day, localeFlag, words);
  const DayFacts facts = FactsOfDay(*views.dat, year, month, day);
  if (!facts.holidayName.empty()) AddLine(text, facts.holidayName);
  if (!facts.rokuyou.empty()) AddLine(text, std::string(words.rokuyou) + facts.rokuyou);
  AddLunarLine(text, facts, localeFlag, words);
  AddKoyomiLines(text, facts.koyomi, words);
  AddEntryLines(text, views, year, month, day);
  return text;
}

}  // namespace mirt
