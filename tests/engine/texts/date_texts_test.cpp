// The engine's date texts: every default row of the settings gives the text that
// docs/date-formats.md shows, each code value does what its table row says, and texts cut
// at any buffer size end on a character boundary.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "family/sections_layout.h"
#include "family/settings.h"
#include "engine/base/utf8_text.h"

namespace {

using mirt::Utf8FromSjis;

// The record starts with day, month and year, the reverse of the arguments' order. The weekday is
// computed to match the date.
DateRecord Date(int y, int m, int d) { return {d, m, y, WeekdayOf(y, m, d), 0, 0}; }

// The date-format groups as the settings reader fills them when no ini file exists.
mirt::DateTpSection DefaultFormats() {
  // Both ini paths lead into a folder that does not exist, so no key is found and ReadDateFormats
  // has only its defaults to fill in.
  mirt::PathSection path{};
  std::strcpy(path.calendarIni, MIRT_SOURCE_DIR "/no-such-dir/Mirt.ini");
  std::strcpy(path.listIni, MIRT_SOURCE_DIR "/no-such-dir/Quib.ini");
  mirt::DateTpSection dateTp{};
  mirt::ReadDateFormats(mirt::FileProfileStore(), path, dateTp);
  return dateTp;
}

// Also checks on each call that the returned length is that of the text. The engine's Shift_JIS
// bytes are turned into UTF-8, so they can be compared with the words as written in this source.
std::string Format(const DateRecord& d, int locale, const int32_t* formats, int row) {
  char out[256];
  int n = FormatDate(&d, out, sizeof out, locale, formats, row);
  EXPECT_EQ(n, static_cast<int>(std::strlen(out)));
  return Utf8FromSjis(out);
}

// BuildMonthCaption takes the date code last: row[1] to row[3] are the two year codes and the
// month code, and row[0] follows them.
std::string Caption(const DateRecord& d, int locale, const int32_t* row) {
  char out[32];
  BuildMonthCaption(&d, out, sizeof out, locale, row[1], row[2], row[3], row[0]);
  return Utf8FromSjis(out);
}

// The field list chooses between the list's group of formats and the calendar's, and row is the
// line within that group. Locale 0 gives the Japanese text and 1 the English one.
struct DefaultCase {
  bool list;
  int row;
  DateRecord date;
  int locale;
  const char* expected;
};

TEST(DateTexts, DefaultRowsGiveTheDocumentedTexts) {
  const mirt::DateTpSection f = DefaultFormats();
  const DateRecord may3 = Date(1997, 5, 3);
  // Era changes are tested on the last day before and the first day after: 1989-01-07 is still
  // 昭和64年, 1989-01-08 is 平成元年. Before 1868-10-23 there is no era and the brackets disappear.
  // English writes the first year as 1, not as a word. Calendar row 1 is absent because it holds
  // the weekday labels, which the next test covers.
  const DefaultCase cases[] = {
      {false, 0, may3, 0, "1997年(平成9年) 5月"},
      {false, 0, may3, 1, "May 1997 (Heisei 9)"},
      {false, 2, may3, 0, "1997年5月3日(土)"},
      {false, 2, may3, 1, "Sat, May 3, 1997"},
      {false, 3, may3, 0, "平成9年5月3日 土曜日 大安"},
      {false, 3, may3, 1, "Saturday, May 3rd, Heisei 9 (Taian)"},
      {false, 4, may3, 0, "5月3日(土) 大安"},
      {false, 4, may3, 1, "Sat, May 3 (Taian)"},
      {true, 0, may3, 0, "1997年5月3日(土)"},
      {true, 0, may3, 1, "Sat, May 3, 1997"},
      {true, 1, may3, 0, "1997年5月3日(土)"},
      {true, 1, may3, 1, "Sat, May 3, 1997"},
      // era boundaries and 元年 in the rows that show the era
      {false, 0, Date(1989, 1, 7), 0, "1989年(昭和64年) 1月"},
      {false, 0, Date(1989, 1, 8), 0, "1989年(平成元年) 1月"},
      {false, 0, Date(2019, 5, 1), 1, "May 2019 (Reiwa 1)"},
      {false, 0, Date(1868, 10, 22), 0, "1868年 10月"},
      {false, 0, Date(1868, 10, 23), 0, "1868年(明治元年) 10月"},
      {false, 0, Date(1912, 7, 29), 0, "1912年(明治45年) 7月"},
      {false, 0, Date(1912, 7, 30), 0, "1912年(大正元年) 7月"},
      {false, 0, Date(1926, 12, 24), 0, "1926年(大正15年) 12月"},
      {false, 0, Date(1926, 12, 25), 0, "1926年(昭和元年) 12月"},
      {false, 2, Date(1582, 10, 15), 0, "1582年10月15日(金)"},
      {false, 2, Date(9999, 12, 31), 1, "Fri, Dec 31, 9999"},
  };
  for (const DefaultCase& c : cases) {
    // A group is passed as a pointer to its first code, seven codes to a row, so row 2 begins at
    // the fifteenth value.
    const int32_t* group = &(c.list ? f.listFormats : f.calendarFormats).codes[0][0];
    EXPECT_EQ(Format(c.date, c.locale, group, c.row), c.expected)
        << (c.list ? "list" : "calendar") << " row " << c.row;
    // The calendar's row 0 is also what the month caption is built from, so both functions must
    // give the same text for it.
    if (!c.list && c.row == 0) {
      EXPECT_EQ(Caption(c.date, c.locale, group), c.expected) << "caption";
    }
  }
}

TEST(DateTexts, DefaultWeekdayLabels) {
  const mirt::DateTpSection f = DefaultFormats();
  // Of row 1 only the weekday code is used here, and the same code serves both languages.
  const int week = f.calendarFormats.codes[1][mirt::FMT_WEEK];
  const char* japanese[] = {"日", "月", "火", "水", "木", "金", "土"};
  const char* english[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  for (int w = 0; w < 7; ++w) {
    char label[16];
    BuildWeekdayName(w, label, sizeof label, 0, week);
    EXPECT_EQ(Utf8FromSjis(label), japanese[w]);
    BuildWeekdayName(w, label, sizeof label, 1, week);
    EXPECT_EQ(std::string(label), english[w]);
  }
  // Filled beforehand, so the empty text after the index 7 shows that the call cleared the buffer.
  // Valid indexes run from 0, Sunday, to 6, Saturday.
  char label[16] = "x";
  EXPECT_EQ(BuildWeekdayName(7, label, sizeof label, 0, week), 0);
  EXPECT_STREQ(label, "");
}

// One row of codes in the order that FormatDate reads them, with the text it must give in each
// language.
struct CodeCase {
  int codes[7];  // date year1 year2 mon day week cal
  DateRecord date;
  const char* japanese;
  const char* english;
};

TEST(DateTexts, EachCodeValue) {
  const DateRecord may3 = Date(1997, 5, 3);
  const DateRecord sep3 = Date(1997, 9, 3);
  // The last code adds up flags: 1 the rokuyou, 2 the lunar date, 4 the 暦注, 8 the 干支. So 5 on
  // 2024-01-11 gives 赤口 and 新月, and 15 shows all four. 7 on 1997-05-03 shows only two parts, as
  // that day has no 暦注. 16 and -1 add nothing. The date code 9 and the year code 8 give the same
  // text as 1 and 3. In the last rows the stored weekday is 0, yet 土 and 水 appear: the weekday is
  // worked out from the carried date.
  const CodeCase cases[] = {
      // date
      {{2, 3, 0, 0, 0, 0, 0}, may3, "1997/05/03(土)", "05/03/1997 (Sat)"},
      {{2, 4, 0, 0, 0, 0, 0}, may3, "平成9/05/03(土)", "05/03/H9 (Sat)"},
      {{2, 4, 0, 0, 0, 0, 0}, Date(1989, 1, 8), "平成1/01/08(日)", "01/08/H1 (Sun)"},
      {{3, 3, 0, 0, 0, 4, 0}, may3, "5月3日", "May 3"},
      {{9, 3, 0, 0, 0, 0, 0}, may3, "1997年5月3日(土)", "Sat, May 3, 1997"},
      // year1 and year2
      {{1, 0, 0, 0, 0, 0, 0}, may3, "平成9年(1997年)5月3日(土)", "Sat, May 3, Heisei 9 (1997)"},
      {{1, 0, 1, 0, 0, 0, 0}, may3, "平成9年(1997)5月3日(土)", "Sat, May 3, Heisei 9 (1997)"},
      {{1, 1, 0, 0, 0, 0, 0}, may3, "H9年5月3日(土)", "Sat, May 3, H9"},
      {{1, 2, 0, 0, 0, 0, 0}, may3, "1997年(平成9年)5月3日(土)", "Sat, May 3, 1997 (Heisei 9)"},
      {{1, 2, 1, 0, 0, 0, 0}, may3, "1997年(H9)5月3日(土)", "Sat, May 3, 1997 (H9)"},
      {{1, 4, 0, 0, 0, 0, 0}, Date(2019, 4, 30), "平成31年4月30日(火)", "Tue, Apr 30, Heisei 31"},
      {{1, 4, 0, 0, 0, 0, 0}, Date(2019, 5, 1), "令和元年5月1日(水)", "Wed, May 1, Reiwa 1"},
      {{1, 1, 0, 0, 0, 0, 0}, Date(2019, 5, 1), "R1年5月1日(水)", "Wed, May 1, R1"},
      {{1, 0, 0, 0, 0, 0, 0}, Date(1850, 1, 1), "1850年1月1日(火)", "Tue, Jan 1, 1850"},
      {{1, 8, 0, 0, 0, 0, 0}, may3, "1997年5月3日(土)", "Sat, May 3, 1997"},
      // mon
      {{1, 3, 0, 1, 0, 0, 0}, sep3, "1997年09月3日(水)", "Wed, Sep 3, 1997"},
      {{1, 3, 0, 2, 0, 0, 0}, sep3, "1997年長月3日(水)", "Wed, September 3, 1997"},
      {{1, 3, 0, 3, 0, 0, 0}, sep3, "1997年9月3日(水)", "Wed, September 3, 1997"},
      // day
      {{1, 3, 0, 0, 1, 4, 0}, Date(1997, 5, 11), "1997年5月11日", "May 11th, 1997"},
      {{1, 3, 0, 0, 1, 4, 0}, Date(1997, 5, 22), "1997年5月22日", "May 22nd, 1997"},
      {{1, 3, 0, 0, 1, 4, 0}, Date(1997, 5, 31), "1997年5月31日", "May 31st, 1997"},
      {{1, 3, 0, 0, 2, 4, 0}, may3, "1997年5月03日", "May 03, 1997"},
      // week
      {{1, 3, 0, 0, 0, 1, 0}, may3, "1997年5月3日(土曜)", "Sat, May 3, 1997"},
      {{1, 3, 0, 0, 0, 2, 0}, may3, "1997年5月3日(土曜日)", "Saturday, May 3, 1997"},
      {{1, 3, 0, 0, 0, 3, 0}, may3, "1997年5月3日(Sat)", "Sat, May 3, 1997"},
      {{1, 3, 0, 0, 0, 5, 0}, may3, "1997年5月3日 土曜日", "Saturday, May 3, 1997"},
      // cal: lunar dates, leap months, and values it does not define
      {{3, 3, 0, 0, 0, 4, 2}, may3, "5月3日 旧3月27日", "May 3 (lunar 3/27)"},
      {{3, 3, 0, 0, 0, 4, 3}, may3, "5月3日 大安 旧3月27日", "May 3 (Taian, lunar 3/27)"},
      {{3, 3, 0, 0, 0, 4, 2}, Date(2020, 5, 23), "5月23日 旧閏4月1日", "May 23 (lunar leap 4/1)"},
      {{3, 3, 0, 0, 0, 4, 16}, may3, "5月3日", "May 3"},
      {{3, 3, 0, 0, 0, 4, -1}, may3, "5月3日", "May 3"},
      // cal: the 暦注 (4) and the 干支 (8), alone and with the others
      {{3, 3, 0, 0, 0, 4, 4}, may3, "5月3日", "May 3"},  // a day without 暦注
      {{3, 3, 0, 0, 0, 4, 8}, may3, "5月3日 乙巳", "May 3 (kinoto-mi)"},
      {{3, 3, 0, 0, 0, 4, 7}, may3, "5月3日 大安 旧3月27日", "May 3 (Taian, lunar 3/27)"},
      {{3, 3, 0, 0, 0, 4, 4}, Date(2024, 2, 4), "2月4日 立春", "Feb 4 (Risshun)"},
      {{3, 3, 0, 0, 0, 4, 12}, Date(2024, 2, 4), "2月4日 立春 戊戌", "Feb 4 (Risshun, tsuchinoe-inu)"},
      {{3, 3, 0, 0, 0, 4, 5}, Date(2024, 1, 11), "1月11日 赤口 新月", "Jan 11 (Shakko, new moon)"},
      {{3, 3, 0, 0, 0, 4, 15}, Date(2024, 5, 1), "5月1日 先勝 旧3月23日 八十八夜・土用の丑の日・下弦 乙丑",
       "May 1 (Sensho, lunar 3/23, Hachiju-hachiya, Doyo ox day, last quarter, kinoto-ushi)"},
      {{1, 3, 0, 0, 0, 0, 12}, Date(2101, 1, 1), "2101年1月1日(土) 戊申", "Sat, Jan 1, 2101 (tsuchinoe-saru)"},
      // a date out of its ranges is carried into a real one
      {{1, 3, 0, 0, 0, 0, 0}, {3, 13, 1997, 0, 0, 0}, "1998年1月3日(土)", "Sat, Jan 3, 1998"},
      {{1, 3, 0, 0, 0, 0, 0}, {0, 5, 1997, 0, 0, 0}, "1997年4月30日(水)", "Wed, Apr 30, 1997"},
  };
  for (const CodeCase& c : cases) {
    // Only row 2 gets the codes and the others stay zero, so reading the wrong row would give
    // another text in the cases whose codes are not all zero.
    int32_t group[5][7] = {};
    for (int i = 0; i < 7; ++i) group[2][i] = c.codes[i];
    EXPECT_EQ(Format(c.date, 0, &group[0][0], 2), c.japanese) << c.japanese;
    EXPECT_EQ(Format(c.date, 1, &group[0][0], 2), c.english) << c.english;
  }
}

TEST(DateTexts, RokuyouOnlyWhereTheYearHasIt) {
  // The calendar code 3 asks for the rokuyou and the lunar date together; in a year without them
  // both must be left out, along with the space before them.
  int32_t group[5][7] = {{3, 3, 0, 0, 0, 4, 3}};
  int year = 1583;
  while (year < 9999 && HasRokuyou(year)) ++year;
  // The search can also end at 9999 without a result, so the year is tested once more before it is
  // used.
  ASSERT_FALSE(HasRokuyou(year)) << "every year has rokuyou";
  EXPECT_EQ(Format(Date(year, 5, 3), 0, &group[0][0], 0), "5月3日");
}

// Codes 0 and 4 give the era, 1 its letter, 2 and 3 the western year: 1960 is 昭和35, S35 or 1960. A
// year in which an era changes takes the new one, so 1926 is 昭和元 and not 大正15. 1850 lies before
// the first era and stays a western year.
TEST(DateTexts, BirthYearIsTheFirstYearAloneWithoutUnit) {
  struct Case {
    int year, code, locale;
    const char* expected;
  } cases[] = {
      {1960, 3, 0, "1960"},   {1960, 2, 0, "1960"},     {1960, 4, 0, "昭和35"},
      {1960, 0, 0, "昭和35"}, {1960, 1, 0, "S35"},      {1926, 4, 0, "昭和元"},
      {1989, 4, 0, "平成元"}, {2019, 4, 0, "令和元"},   {1850, 4, 0, "1850"},
      {1960, 4, 1, "Showa 35"}, {1960, 3, 1, "1960"},
  };
  for (const Case& c : cases) {
    // Day and month are 0, so the result must not depend on them, nor on carrying such a date into
    // a real one, which would move it to the year before.
    DateRecord birth{0, 0, c.year, 0, 0, 0};  // only the year word is set
    char out[32];
    FormatBirthYear(&birth, out, sizeof out, c.locale, c.code);
    EXPECT_EQ(Utf8FromSjis(out), c.expected) << c.year << " code " << c.code;
  }
}

// Index 0 is the western count and the eras follow in order of time. An index outside the range
// gives an empty string, not a null pointer, so callers can use the result as it is.
TEST(DateTexts, EraNames) {
  const char* japanese[] = {"西暦", "明治", "大正", "昭和", "平成", "令和"};
  const char* english[] = {"A.D.", "Meiji", "Taisho", "Showa", "Heisei", "Reiwa"};
  for (int era = 0; era < ERA_COUNT; ++era) {
    EXPECT_EQ(Utf8FromSjis(GetEraName(era, 0)), japanese[era]);
    EXPECT_STREQ(GetEraName(era, 1), english[era]);
  }
  EXPECT_STREQ(GetEraName(-1, 0), "");
  EXPECT_STREQ(GetEraName(ERA_COUNT, 1), "");
}

TEST(DateTexts, EditorTitlesNameTheKindAndTheDate) {
  const mirt::DateTpSection f = DefaultFormats();
  const int32_t* list = &f.listFormats.codes[0][0];
  const DateRecord may3 = Date(1997, 5, 3);
  const char* japanese[] = {"予定", "毎年の予定", "毎月の予定", "毎週の予定",
                            "毎月の予定(土日祝日は後にｼﾌﾄ)", "毎月の予定(土日祝日は前にｼﾌﾄ)"};
  // Kinds count from 1 while the array of names counts from 0, hence kind - 1 in the comparison.
  for (int kind = 1; kind <= 6; ++kind) {
    char out[80];
    BuildScheduleEditorTitle(&may3, out, sizeof out, kind, 0, list);
    EXPECT_EQ(Utf8FromSjis(out), std::string(japanese[kind - 1]) + " - 1997年5月3日(土)");
  }
  char out[80];
  BuildScheduleEditorTitle(&may3, out, sizeof out, 2, 1, list);
  EXPECT_STREQ(out, "Yearly schedule - Sat, May 3, 1997");
  BuildBirthdayEditorTitle(&may3, out, sizeof out, 0, list);
  EXPECT_EQ(Utf8FromSjis(out), "誕生日 - 1997年5月3日(土)");
  BuildBirthdayEditorTitle(&may3, out, sizeof out, 1, list);
  EXPECT_STREQ(out, "Birthdays - Sat, May 3, 1997");
  // The buffer still holds the birthday title at this point, so an empty text shows that an
  // unknown kind clears it and does not merely return 0.
  for (int kind : {0, 7, -1}) {
    EXPECT_EQ(BuildScheduleEditorTitle(&may3, out, sizeof out, kind, 0, list), 0);
    EXPECT_STREQ(out, "");
  }
}

TEST(DateTexts, BadArgumentsGiveAnEmptyText) {
  const mirt::DateTpSection f = DefaultFormats();
  const int32_t* cal = &f.calendarFormats.codes[0][0];
  const DateRecord may3 = Date(1997, 5, 3);
  // Starts with a letter in it, and is filled again for each bad row below, so that every check
  // for an empty text proves a write by that call.
  char out[16] = "x";
  EXPECT_EQ(FormatDate(nullptr, out, sizeof out, 0, cal, 2), 0);
  EXPECT_STREQ(out, "");
  // The group has rows 0 to 4, so these are the nearest values outside it on both sides.
  for (int row : {-1, 5}) {
    std::strcpy(out, "x");
    EXPECT_EQ(FormatDate(&may3, out, sizeof out, 0, cal, row), 0);
    EXPECT_STREQ(out, "");
  }
  EXPECT_EQ(FormatDate(&may3, out, sizeof out, 0, nullptr, 2), 0);
  // Without a buffer, or with a size of 0 or less, there is no room even for the terminator, so
  // only the returned 0 can be checked.
  EXPECT_EQ(FormatDate(&may3, nullptr, 64, 0, cal, 2), 0);
  EXPECT_EQ(FormatDate(&may3, out, 0, 0, cal, 2), 0);
  EXPECT_EQ(FormatDate(&may3, out, -5, 0, cal, 2), 0);
  EXPECT_EQ(BuildScheduleEditorTitle(&may3, out, sizeof out, 1, 0, nullptr), 0);
  EXPECT_EQ(FormatBirthYear(nullptr, out, sizeof out, 0, 3), 0);
}

// Extreme words and codes still give a terminated text (run under the sanitizers too).
TEST(DateTexts, ExtremeInputsGiveATerminatedText) {
  // Mixes the ends of the 32-bit range with small values around the valid codes. Sums and
  // negations inside the date arithmetic are most likely to overflow at INT32_MIN and INT32_MAX.
  const int32_t extremes[] = {INT32_MIN, -1, 0, 1, 5, 9, INT32_MAX};
  for (int32_t word : extremes) {
    // The same value goes into every field and every code at once, so a bad date meets bad codes
    // in the same call.
    DateRecord d{word, word, word, word, word, word};
    int32_t group[5][7];
    for (auto& row : group)
      for (int32_t& code : row) code = word;
    char out[160];
    // Equality with strlen means that the terminator stands exactly at the returned length, for a
    // refused call as well as for a text.
    auto terminated = [&out](int n) { EXPECT_EQ(n, static_cast<int>(std::strlen(out))); };
    for (int locale : {0, 1}) {
      terminated(FormatDate(&d, out, sizeof out, locale, &group[0][0], 0));
      terminated(BuildMonthCaption(&d, out, 32, locale, word, word, word, word));
      terminated(FormatBirthYear(&d, out, 32, locale, word));
      terminated(BuildWeekdayName(word, out, 16, locale, word));
      terminated(BuildScheduleEditorTitle(&d, out, 80, word, locale, &group[0][0]));
    }
  }
}

// Every buffer size gives the longest prefix that ends on a character boundary, written
// within the buffer and terminated.
TEST(DateTexts, CutTextsNeverSplitACharacter) {
  const DateRecord date = Date(1997, 5, 3);
  int32_t group[5][7] = {{1, 2, 0, 2, 0, 5, 3}};  // long: both years, weekday, extras
  char full[256];
  const int length = FormatDate(&date, full, sizeof full, 0, &group[0][0], 0);
  // Makes sure that the text is long enough for the loop to cut through many single-byte and
  // double-byte characters.
  ASSERT_GT(length, 20);
  // From room for the terminator alone, size 1, up to room for the complete text, length + 1.
  for (int size = 1; size <= length + 1; ++size) {
    // Eight bytes beyond the stated size hold '#', and the loop below finds any write into them.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 8, '#');
    int n = FormatDate(&date, buffer.data(), size, 0, &group[0][0], 0);
    // One byte of the size goes to the terminator. The text begins with "1997年": at size 6 there
    // is room for five bytes, but 年 needs the fifth and the sixth, so the result is "1997" with
    // length 4; at size 7 the 年 fits.
    const std::size_t expected = mirt::SjisPrefixLength(full, static_cast<std::size_t>(size - 1));
    ASSERT_EQ(n, static_cast<int>(expected)) << "size " << size;
    EXPECT_EQ(std::string(buffer.data(), n), std::string(full, expected));
    EXPECT_EQ(buffer[n], '\0');
    for (std::size_t i = static_cast<std::size_t>(size); i < buffer.size(); ++i)
      ASSERT_EQ(buffer[i], '#') << "written past the buffer at size " << size;
  }
  // The prefix rule itself: a lead byte is never left alone at the end.
  char small[4];
  // Size 4 leaves three bytes: 土 takes two, and the third could hold only the first half of 曜, so
  // it stays unused.
  BuildWeekdayName(6, small, sizeof small, 0, 2);  // 土曜日 is 6 bytes
  EXPECT_EQ(Utf8FromSjis(small), "土");
}

}  // namespace
