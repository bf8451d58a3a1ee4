// The day's tooltip text: the date line with its era, the holiday, the facts the engine
// gives (none where it gives none), the first entry lines cut, and the cell's date.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/sjis_literal.h"
#include "engine/mirtcore.h"
#include "list/day_tip.h"
#include "engine/base/utf8_text.h"
#include "schedule/file_names.h"
#include "schedule/month_grid.h"
#include "tests/schedule/schedule_fixture.h"

namespace mirt {
namespace {

using fixture::Calendar;
using fixture::DataDir;

// The Shift-JIS text as UTF-8, so that a failure prints readable lines.
std::string Utf8Of(const std::string& sjis) { return mirt::Utf8FromSjis(sjis); }

// The labels as the calendar's string tables give them.
DayTipWords Words(int localeFlag) {
  if (localeFlag != 0) {
    return {{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"},
            "Rokuyou: ", "Lunar: ", "leap ", "Solar term: ", "Zassetsu: ", "Moon age: ",
            "Sexagenary: "};
  }
  DayTipWords words;
  const char* const weekdays[] = {kSjis<u8"日">, kSjis<u8"月">, kSjis<u8"火">, kSjis<u8"水">,
                                  kSjis<u8"木">, kSjis<u8"金">, kSjis<u8"土">};
  for (int i = 0; i < 7; ++i) words.weekdays[i] = weekdays[i];
  words.rokuyou = kSjis<u8"六曜：">;
  words.lunar = kSjis<u8"旧暦：">;
  words.leap = kSjis<u8"閏">;
  words.term = kSjis<u8"節気：">;
  words.zassetsu = kSjis<u8"雑節：">;
  words.moonAge = kSjis<u8"月齢：">;
  words.sexagenary = kSjis<u8"干支：">;
  return words;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

class DayTipTest : public ::testing::Test {
 protected:
  DayTipTest() : calendar_(dir_) {
    // 元日 and 春分の日 (day 0: on the engine's equinox day).
    calendar_.Holidays(dir_, {fixture::HolidayLine(1, 1, "\x8C\xB3\x93\xFA"),  // 元日
                              fixture::HolidayLine(3, 0, "\x8F\x74\x95\xAA\x82\xCC\x93\xFA")});
    calendar_.Today(2026, 3, 10);
  }
  void File(ScheduleFamily family, int year, int month,
            std::initializer_list<std::string_view> lines) {
    fixture::WriteLines(FamilyFileName(*calendar_.views.path, family, year, month),
                        std::vector<std::string_view>(lines));
  }
  std::string Tip(int year, int month, int day) {
    const DayTipWords words = Words(calendar_.views.mirt->localeFlag);
    return Utf8Of(BuildDayTipText(calendar_.views, words, year, month, day));
  }

  DataDir dir_;
  Calendar calendar_;
};

struct TipCase {
  int localeFlag;
  int year, month, day;
  std::vector<std::string> lines;  // UTF-8
};

TEST_F(DayTipTest, FactsOfTheDayLineByLine) {
  const TipCase cases[] = {
      {0, 2026, 3, 20,
       {"2026年3月20日(金) 令和8年", "春分の日", "六曜：先負", "旧暦：2月2日", "節気：春分",
        "月齢：1.1", "干支：癸巳"}},
      {0, 2026, 3, 3,
       {"2026年3月3日(火) 令和8年", "六曜：先負", "旧暦：1月15日", "月齢：13.6 満月",
        "干支：丙子"}},
      {0, 2026, 3, 17,
       {"2026年3月17日(火) 令和8年", "六曜：大安", "旧暦：1月29日", "雑節：彼岸入り",
        "月齢：27.6", "干支：庚寅"}},
      {0, 2023, 4, 1,
       {"2023年4月1日(土) 令和5年", "六曜：赤口", "旧暦：閏2月11日", "月齢：10.4",
        "干支：己丑"}},
      {0, 2019, 5, 1,
       {"2019年5月1日(水) 令和元年", "六曜：大安", "旧暦：3月27日", "月齢：25.8",
        "干支：戊戌"}},
      // Past the years of the astronomical facts: the holiday and 干支 only.
      {0, 2101, 1, 1, {"2101年1月1日(土) 令和83年", "元日", "干支：戊申"}},
      // Before Meiji: no era part.
      {0, 1850, 6, 1, {"1850年6月1日(土)", "干支：癸未"}},
      {1, 2026, 3, 3,
       {"Tue 2026-03-03 (Reiwa 8)", "Rokuyou: 先負", "Lunar: 1/15", "Moon age: 13.6 満月",
        "Sexagenary: 丙子"}},
      {1, 2023, 4, 1,
       {"Sat 2023-04-01 (Reiwa 5)", "Rokuyou: 赤口", "Lunar: leap 2/11", "Moon age: 10.4",
        "Sexagenary: 己丑"}},
      // Outside the calendar's range, or no date at all: nothing.
      {0, 1582, 10, 14, {}},
      {0, 10000, 1, 1, {}},
      {0, 2026, 2, 30, {}},
  };
  for (const TipCase& c : cases) {
    calendar_.views.mirt->localeFlag = c.localeFlag;
    EXPECT_EQ(Tip(c.year, c.month, c.day), Joined(c.lines))
        << c.year << "-" << c.month << "-" << c.day << " locale " << c.localeFlag;
  }
}

TEST_F(DayTipTest, FirstEntryLinesInTheListsOrderCut) {
  // 2026-03-29: no holiday and no term, so the facts take four lines before the entries.
  const std::string head = "2026年3月29日(日) 令和8年\r\n六曜：赤口\r\n旧暦：2月11日\r\n"
                           "月齢：10.1\r\n干支：壬寅";
  File(FAMILY_BIRTHDAY, 2026, 3, {":29", "Hanako"});
  File(FAMILY_YEARLY, 2026, 3, {":29", "yearly"});
  EXPECT_EQ(Tip(2026, 3, 29), head + "\r\nyearly(毎年)\r\nHanako の誕生日");

  // Fifty bytes: cut to 48 with a mark; more than four lines: the rest as one mark.
  File(FAMILY_ONE_OFF, 2026, 3,
       {":29", "one", "two", std::string(50, 'x'), "four", "five"});
  EXPECT_EQ(Tip(2026, 3, 29),
            head + "\r\none\r\ntwo\r\n" + std::string(48, 'x') + "…\r\nfour\r\n…");
  // Other days show none of them.
  EXPECT_EQ(Tip(2026, 3, 3).find("one"), std::string::npos);
}

TEST_F(DayTipTest, CellDatesOfTheGridIncludeTheNeighbouringMonths) {
  // Weeks from Sunday, and a month that starts on a Sunday (March 2026) starts in the
  // second row, so its top row is February's last week and its last row reaches April.
  struct CellCase {
    int year, month, column, row;
    CellDate expected;
  };
  const CellCase cases[] = {
      {2026, 3, 0, 0, {2026, 2, 22}},  {2026, 3, 0, 1, {2026, 3, 1}},
      {2026, 3, 2, 5, {2026, 3, 31}},  {2026, 3, 3, 5, {2026, 4, 1}},
      {2026, 3, 6, 5, {2026, 4, 4}},
      {2026, 1, 0, 0, {2025, 12, 28}}, {2026, 1, 4, 0, {2026, 1, 1}},
      {2026, 12, 6, 5, {2027, 1, 9}},  {2026, 3, 7, 0, {}},
      {2026, 3, 0, 6, {}},             {2026, 3, -1, 0, {}},
  };
  for (const CellCase& c : cases) {
    DateRecord date{1, c.month, c.year, 0, 0, 0};
    SetSelectedDate(&date);
    MonthGrid grid;
    RebuildMonthGrid(calendar_.views, grid);
    const CellDate got = DateOfCell(grid, c.year, c.month, c.column, c.row);
    EXPECT_EQ(got.year, c.expected.year) << c.year << "-" << c.month << " " << c.column << "," << c.row;
    EXPECT_EQ(got.month, c.expected.month) << c.year << "-" << c.month << " " << c.column << "," << c.row;
    EXPECT_EQ(got.day, c.expected.day) << c.year << "-" << c.month << " " << c.column << "," << c.row;
  }
}

}  // namespace
}  // namespace mirt
