// The list content: ranges, headings with their class digits, the families of a day in
// order with their suffixes, birthdays with ages, the two line indexes and the tune.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "list/list_builder.h"
#include "schedule/file_names.h"
#include "tests/schedule/schedule_fixture.h"

namespace mirt {
namespace {

using fixture::Calendar;
using fixture::DataDir;
using Lines = std::vector<std::string>;

// Writes schedule files into a data directory, builds the list from them and checks whole lines,
// the source of each entry, the two line indexes and the playing of the birthday tune. File, Range
// and DayOff prepare the input and must come before Build, which selects the day, fills content_
// and returns a copy of its lines. Sources and indexes are then read from content_, which holds
// the latest build only. Expected headings and birth years are formatted with the calendar's own
// format codes, so the tests do not spell those formats out.
const std::string kYearly = "(\x96\x88\x94\x4E)";     // (毎年)
const std::string kMonthly = "(\x96\x88\x8C\x8E)";    // (毎月)
const std::string kWeekly = "(\x96\x88\x8F\x54)";     // (毎週)
// The day is the one the entry is written under in its file, not the one it is listed under.
std::string Moved(int day) { return "(\x96\x88\x8C\x8E" + std::to_string(day) + "\x93\xFA)"; }  // (毎月%d日)
const std::string kNoYear = " \x82\xCC\x92\x61\x90\xB6\x93\xFA";  // " の誕生日"

class ListBuilderTest : public ::testing::Test {
 protected:
  // 3 May 2026 is a Sunday, so this holiday also makes Monday 4 May a substitute holiday, which
  // the class digit cases use.
  ListBuilderTest() : calendar_(dir_) {
    // August 2026: Saturday 15, Sunday 16, Monday 17 a holiday.
    calendar_.Holidays(dir_, {fixture::HolidayLine(8, 17), fixture::HolidayLine(5, 3)});
    calendar_.Today(2026, 8, 3);
  }

  void File(ScheduleFamily family, int year, int month,
            std::initializer_list<std::string_view> lines) {
    fixture::WriteLines(FamilyFileName(*calendar_.views.path, family, year, month),
                        std::vector<std::string_view>(lines));
  }

  // Range 0 lists pred days before to aftd days after the selected day, 1 its month, and 2 and 5
  // its week from Sunday to Saturday.
  void Range(int range, int pred = 0, int aftd = 0) {
    *calendar_.views.ovl = {range, pred, aftd};
  }

  // The same content_ serves every build of a test, so each build has to clear what the last one
  // left; the cases that expect no lines after a filled list depend on it.
  Lines Build(int year, int month, int day, const BirthdayTune* tune = nullptr) {
    calendar_.Select(year, month, day);
    BuildListContent(calendar_.views, content_, tune);
    return content_.lines;
  }

  std::string Heading(int year, int month, int day, int digit) {
    DateRecord date{day, month, year, WeekdayOf(year, month, day), 0, 0};
    // The distance from today is set before formatting because the record carries it into
    // FormatDate.
    date.daysFromToday = DaysBetween(&date, &calendar_.views.day->today);
    char text[256];
    FormatDate(&date, text, sizeof text, calendar_.views.mirt->localeFlag,
               &calendar_.views.dateTp->listFormats.codes[0][0], 0);
    return ":" + std::to_string(digit) + " " + text;
  }

  std::string BirthYear(int year) {
    DateRecord born{1, 1, year, 0, 0, 0};
    char text[64];
    FormatBirthYear(&born, text, sizeof text, calendar_.views.mirt->localeFlag,
                    calendar_.views.dateTp->listFormats.codes[0][FMT_YEAR1]);
    return text;
  }

  // " %d歳の誕生日(%s年生まれ)"
  std::string Age(int age, int birthYear) {
    return " " + std::to_string(age) + "\x8D\xCE\x82\xCC\x92\x61\x90\xB6\x93\xFA(" +
           BirthYear(birthYear) + "\x94\x4E\x90\xB6\x82\xDC\x82\xEA)";
  }

  // One row per month and 31 places per row, in short months too. '1' turns the day's class over.
  // Each call starts from a year of '0', so the text it writes marks a single day.
  void DayOff(int year, int month, int day) {
    std::string rows[12];
    for (std::string& row : rows) row = std::string(31, '0');
    rows[month - 1][day - 1] = '1';
    dir_.Write("DOff" + std::to_string(year) + ".cal",
               {rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8],
                rows[9], rows[10], rows[11]});
  }

  // dir_ must stay declared before calendar_, which is constructed from it; members are built in
  // the order of their declaration.
  DataDir dir_;
  Calendar calendar_;
  ListContent content_;
};

TEST_F(ListBuilderTest, FamiliesOfADayInOrderUnderOneHeading) {
  Range(0);
  File(FAMILY_ONE_OFF, 2026, 8, {":14", "one", "\ttwo", ":14", "not read"});
  File(FAMILY_YEARLY, 2026, 8, {":14", "yearly"});
  File(FAMILY_MOVED_EARLIER, 2026, 8, {":14", "e14", ":15", "e15", ":16", "e16", ":17", "e17", ":18", "e18"});
  File(FAMILY_MOVED_LATER, 2026, 8, {":13", "l13", ":14", "l14", ":15", "l15"});
  File(FAMILY_MONTHLY, 2026, 8, {":1", "first", ":14", "monthly"});
  File(FAMILY_WEEKLY, 2026, 8, {":0", "sun", ":5", "friday"});
  File(FAMILY_BIRTHDAY, 2026, 8, {":14 1960", "Taro", ":14", "Hanako"});
  // The 14th is a Friday. Saturday 15, Sunday 16 and the holiday on Monday 17 all move back to it,
  // while the 18th is a working day and keeps its entry. Of the entries that move later, only the
  // 14th's own belongs here. A second :14 block is not read in the one-off file, but in the
  // birthday file each person has a day line.
  EXPECT_EQ(Build(2026, 8, 14),
            (Lines{Heading(2026, 8, 14, 0), "one", "        two", "yearly" + kYearly,
                   "e14" + Moved(14), "e15" + Moved(15), "e16" + Moved(16), "e17" + Moved(17),
                   "l14" + Moved(14), "monthly" + kMonthly, "friday" + kWeekly,
                   "Taro" + Age(66, 1960), "Hanako" + kNoYear}));
  EXPECT_EQ(content_.initialTopLine, 0);
  EXPECT_EQ(content_.selectedHeadingLine, 0);
}

TEST_F(ListBuilderTest, EachEntryNamesTheEditorDateAndPlaceThatHoldIt) {
  Range(0, 0, 4);  // 14 to 18 August
  File(FAMILY_ONE_OFF, 2026, 8, {":14", "one", "two"});
  File(FAMILY_MOVED_LATER, 2026, 8, {":15", "rent"});  // Saturday 15 moves to Tuesday 18
  File(FAMILY_WEEKLY, 2026, 8, {":5", "friday"});
  File(FAMILY_BIRTHDAY, 2026, 8, {":14 2030", "Unborn", ":14", "Hanako"});
  Build(2026, 8, 14);
  ASSERT_EQ(content_.sources.size(), content_.lines.size());
  struct Expected {
    int kind, year, month, day, entry;
  };
  // One row per list line, and kind -1 marks a heading. The entry number counts within the day as
  // the editor shows it, so Hanako is 1 although she is the first birthday listed. "rent" stands
  // under the heading of the 18th but names the 15th, where it can be edited.
  std::vector<Expected> expected = {
      {-1, 0, 0, 0, 0},       {1, 2026, 8, 14, 0}, {1, 2026, 8, 14, 1}, {4, 2026, 8, 14, 0},
      // Not yet born in 2026: not listed, but the birthday editor shows it first.
      {0, 2026, 8, 14, 1},    {-1, 0, 0, 0, 0},    {5, 2026, 8, 15, 0},
  };
  ASSERT_EQ(content_.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE(content_.lines[i]);
    const ListEntrySource& s = content_.sources[i];
    EXPECT_EQ(s.editorKind, expected[i].kind);
    if (expected[i].kind < 0) continue;
    EXPECT_EQ(s.year, expected[i].year);
    EXPECT_EQ(s.month, expected[i].month);
    EXPECT_EQ(s.day, expected[i].day);
    EXPECT_EQ(s.entry, expected[i].entry);
  }
}

TEST_F(ListBuilderTest, MovedLaterEntryListedUnderTheWorkingDay) {
  Range(0, 3, 3);  // 12 to 18 August
  File(FAMILY_MOVED_LATER, 2026, 8, {":15", "rent"});
  EXPECT_EQ(Build(2026, 8, 15), (Lines{Heading(2026, 8, 18, 0), "rent" + Moved(15)}));
  // The selected 15th has no heading of its own, so the list opens at the next heading after it,
  // and the index of the selected heading stays -1.
  EXPECT_EQ(content_.initialTopLine, 0);
  EXPECT_EQ(content_.selectedHeadingLine, -1);
}

TEST_F(ListBuilderTest, ClassDigitsFollowTheDayOffOverride) {
  Range(0);
  File(FAMILY_MONTHLY, 2026, 8, {":17", "x", ":18", "y"});
  EXPECT_EQ(Build(2026, 8, 17), (Lines{Heading(2026, 8, 17, 3), "x" + kMonthly}));
  DayOff(2026, 8, 17);  // the holiday becomes a working day
  EXPECT_EQ(Build(2026, 8, 17), (Lines{Heading(2026, 8, 17, 0), "x" + kMonthly}));
  DayOff(2026, 8, 18);  // a Tuesday becomes a day off
  EXPECT_EQ(Build(2026, 8, 18), (Lines{Heading(2026, 8, 18, 1), "y" + kMonthly}));

  // Without the override the digit is 0 for a working day, 1 for a Sunday, 2 for a Saturday, 3 for
  // a holiday and 4 for a substitute. With '1' a Sunday or holiday becomes 0, while a Saturday
  // becomes 1 just as a Tuesday does.
  struct Case {
    int month, day;
    char override;
    int digit;
  } cases[] = {
      {5, 3, '0', 3}, {5, 3, '1', 0},    // Sunday holiday
      {5, 4, '0', 4}, {5, 4, '1', 0},    // its substitute holiday
      {5, 10, '0', 1}, {5, 10, '1', 0},  // Sunday
      {5, 9, '0', 2}, {5, 9, '1', 1},    // Saturday
      {5, 12, '0', 0}, {5, 12, '1', 1},  // Tuesday
  };
  for (const Case& c : cases)
    EXPECT_EQ(HeadingClassDigit(*calendar_.views.dat, 2026, c.month, c.day, c.override), c.digit)
        << c.month << "/" << c.day << " " << c.override;
}

TEST_F(ListBuilderTest, Birthdays) {
  Range(0);
  // "Later" is born after 1997 and is left out. A day written with one digit still matches, but
  // its year is not taken, so Jiro gets no age. The extra CR after "Taro" is not part of the line
  // end and stays in front of the suffix.
  File(FAMILY_BIRTHDAY, 1997, 3,
       {":05 1960", "Taro\r", ":05 2000", "Later", ":5 1970", "Jiro", ":06 1990", "Next", ":05"});
  EXPECT_EQ(Build(1997, 3, 5),
            (Lines{Heading(1997, 3, 5, 0), "Taro\r" + Age(37, 1960), "Jiro" + kNoYear}));
  // A day line at the end of the file without a name gives nothing, not even a heading.
  File(FAMILY_BIRTHDAY, 1997, 3, {":07 1960", "Taro", ":09"});
  EXPECT_EQ(Build(1997, 3, 9), Lines{});
  EXPECT_EQ(content_.initialTopLine, -1);
  EXPECT_EQ(content_.TopLineOrEnd(), 0);
}

TEST_F(ListBuilderTest, WeekAndMonthRanges) {
  File(FAMILY_WEEKLY, 2026, 9, {":0", "a", ":1", "b", ":2", "c", ":3", "d", ":4", "e", ":5", "f", ":6", "g"});
  File(FAMILY_WEEKLY, 2028, 2, {":0", "a", ":1", "b", ":2", "c", ":3", "d", ":4", "e", ":5", "f", ":6", "g"});
  calendar_.views.style->sps = 1;  // the calendar's week from Monday does not count
  for (int range : {2, 5}) {
    Range(range);
    const Lines lines = Build(2026, 9, 2);  // a Wednesday
    ASSERT_EQ(lines.size(), 14u) << range;
    EXPECT_EQ(lines[0], Heading(2026, 8, 30, 1));
    EXPECT_EQ(lines[1], "a" + kWeekly);
    EXPECT_EQ(lines[12], Heading(2026, 9, 5, 2));
    EXPECT_EQ(content_.initialTopLine, 6);
    EXPECT_EQ(content_.selectedHeadingLine, 6);
  }
  Range(1);
  const Lines february = Build(2028, 2, 20);
  ASSERT_EQ(february.size(), 58u);
  EXPECT_EQ(february[0], Heading(2028, 2, 1, 0));
  EXPECT_EQ(february[56], Heading(2028, 2, 29, 0));
  EXPECT_EQ(content_.initialTopLine, 38);
}

TEST_F(ListBuilderTest, TopLinesWhenTheSelectedDayHasNoEntries) {
  Range(0, 5, 5);
  File(FAMILY_ONE_OFF, 2026, 8, {":6", "before", ":12", "after"});
  EXPECT_EQ(Build(2026, 8, 10), (Lines{Heading(2026, 8, 6, 0), "before", Heading(2026, 8, 12, 0), "after"}));
  EXPECT_EQ(content_.initialTopLine, 2);
  EXPECT_EQ(content_.selectedHeadingLine, -1);
  Build(2026, 8, 13);
  EXPECT_EQ(content_.initialTopLine, -1);
  // Selecting the 13th lists 8 to 18 August, which leaves only the two lines of the 12th. No
  // heading follows the selected day, so the index is -1 and TopLineOrEnd gives the line count;
  // for an empty list that is 0.
  EXPECT_EQ(content_.TopLineOrEnd(), 2);
  Range(0, 0, -1);  // an empty range
  EXPECT_EQ(Build(2026, 8, 12), Lines{});
}

TEST_F(ListBuilderTest, OddFilesGiveDefinedLines) {
  Range(0);
  // An overlong line is not lost past the limit but goes on as a second entry line: 2047 + 953 =
  // 3000 bytes. The \x1A ends the text and is not listed.
  dir_.WriteBytes("sch20268.cal", ":3\r\n" + std::string(3000, 'x') + "\r\n:4\r\nnext\r\n\x1A");
  const Lines lines = Build(2026, 8, 3);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], std::string(2047, 'x'));
  EXPECT_EQ(lines[2], std::string(953, 'x'));
  // The day number does not fit in 32 bits. It has to count as a late day, where reading stops,
  // and must not wrap round to a small one.
  dir_.WriteBytes("sch20268.cal", ":99999999999\r\nx\r\n:4\r\nlast\x1A");
  EXPECT_EQ(Build(2026, 8, 4), Lines{});  // the first block is past the day
  dir_.WriteBytes("sch20268.cal", ":4\r\nlast\x1A");
  EXPECT_EQ(Build(2026, 8, 4), (Lines{Heading(2026, 8, 4, 0), "last"}));
}

// Collects the paths passed to play instead of sounding them. The lambda holds this, so the object
// must stay where it was constructed and not be copied.
class RecordingTune {
 public:
  explicit RecordingTune() {
    tune.memory = &FileProfileStore();
    tune.play = [this](const char* path) { played.emplace_back(path); };
  }
  BirthdayTune tune;
  Lines played;
};

TEST_F(ListBuilderTest, TuneOncePerBirthdayDay) {
  Range(0, 0, 1);
  File(FAMILY_BIRTHDAY, 2026, 8, {":03 1990", "A", ":03 1980", "B", ":04", "C"});
  const std::string listIni = dir_.File("Quib.ini");
  auto birth = [&] {
    char text[16];
    FileProfileStore().ReadString(listIni.c_str(), "date", "birth", "", text, sizeof text);
    return std::string(text);
  };
  RecordingTune recorder;
  calendar_.Today(2025, 8, 3);  // the year does not count
  // Two birthdays fall on the 3rd, yet the tune plays once. The date stored is that of the listed
  // day, 2026, although today is in 2025, and finding it there keeps the next build silent.
  Build(2026, 8, 3, &recorder.tune);
  EXPECT_EQ(recorder.played, Lines{dir_.File("Birthday.Mid")});
  EXPECT_EQ(birth(), "20260803");
  Build(2026, 8, 3, &recorder.tune);
  EXPECT_EQ(recorder.played.size(), 1u);

  calendar_.Today(2026, 8, 4);
  Build(2026, 8, 3, &recorder.tune);
  EXPECT_EQ(recorder.played.size(), 2u);
  EXPECT_EQ(birth(), "20260804");

  calendar_.Today(2026, 8, 3);
  // Today is the 3rd again and the stored date is the 4th, so the tune would be due. With midi at
  // 0 it is neither played nor noted as played.
  calendar_.views.env->midi = 0;
  Build(2026, 8, 3, &recorder.tune);
  EXPECT_EQ(recorder.played.size(), 2u);
  EXPECT_EQ(birth(), "20260804");
  calendar_.views.env->midi = 1;
  Build(2026, 8, 3, nullptr);  // no tune: nothing played, nothing written
  EXPECT_EQ(birth(), "20260804");
}

}  // namespace
}  // namespace mirt
