// Loading Holiday.Dat into the Dat section and looking dates up in it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "holidays/holiday_table.h"
#include "tests/holidays/holiday_test_support.h"

namespace {

using mirt::DatSection;
using mirt_test::Date;
using mirt_test::TempDir;

// Feeds small byte strings to LoadHolidays through a temporary Holiday.Dat, then checks both the
// raw section and the answers FindHoliday draws from it. Load writes the file, loads it into a
// fresh section on the heap and hands back that section with the loader's result, so the tests
// share no state. Name asks for one date and turns the filled buffer into a string. Expected
// indexes follow the order of the accepted lines, so a skipped line must leave no gap.
struct Loaded {
  std::unique_ptr<DatSection> dat = std::make_unique<DatSection>();
  int result = 0;
};

// The months use rows 0 to 11, which leaves cell [15][31] free for the index of the last stored
// record: the number of records less one, so -1 for an empty table.
int LastIndex(const DatSection& dat) { return dat.firstRecord[15][31]; }

// The folder and its file are gone when this returns, so every later lookup rests on the section
// alone.
Loaded Load(const std::string& bytes) {
  TempDir dir;
  Loaded loaded;
  loaded.result = mirt::LoadHolidays(dir.Write("Holiday.Dat", bytes).c_str(), *loaded.dat);
  return loaded;
}

std::string Name(const DatSection& dat, int year, int month, int day, int* kind = nullptr) {
  char name[24];
  // The fill leaves no terminator, so the returned string is right only if FindHoliday writes a
  // terminated name, an empty one included.
  std::memset(name, 'x', sizeof name);
  const DateRecord date = Date(year, month, day);
  const int k = mirt::FindHoliday(dat, &date, name);
  if (kind) *kind = k;
  return name;
}

TEST(HolidayTable, LineBecomesRecordAtTheIndexedPosition) {
  for (const char* end : {"\r\n", "\n", ""}) {
    // Columns are fixed: date at 0, first year at 6, last year at 10, name from 14. S 24 is 1925 +
    // 24 = 1949 and R 32 is 2018 + 32 = 2050. The last pass ends the file without a line end, and
    // that line must still count.
    Loaded t = Load(std::string("01/01 X  1X  1skip\n05/03 S 24R 32Kenpo") + end);
    ASSERT_EQ(t.result, 1);
    const DatSection& dat = *t.dat;
    EXPECT_EQ(LastIndex(dat), 1);
    // Cell [4][2] is May 3, both subscripts being one less than month and day. The position in it
    // counts from one, so 2 means records[1], while LastIndex and order count from zero.
    EXPECT_EQ(dat.firstRecord[4][2], 2);
    EXPECT_EQ(dat.recordCount[4][2], 1);
    const mirt::HolidayRecord& r = dat.records[1];
    EXPECT_EQ(r.fromEra, ERA_SHOWA);
    EXPECT_EQ(r.toEra, ERA_REIWA);
    EXPECT_EQ(r.fromYear, 1949);
    EXPECT_EQ(r.toYear, 2050);
    EXPECT_STREQ(r.name, "Kenpo") << "line end " << std::strlen(end);
    // An unknown era letter is the Western calendar: the year is taken as written.
    EXPECT_EQ(dat.records[0].fromEra, ERA_WESTERN);
    EXPECT_EQ(dat.records[0].fromYear, 1);
    for (int i = 0; i < mirt::kHolidayRecords; ++i) ASSERT_EQ(dat.order[i], i);
  }
}

TEST(HolidayTable, MissingFileLeavesTheSectionAsItWas) {
  DatSection dat;
  // A pattern in every byte reveals any write, even a table cleared before the file turned out to
  // be missing.
  std::memset(&dat, 0x5A, sizeof dat);
  TempDir dir;
  EXPECT_EQ(mirt::LoadHolidays(dir.File("none.dat").c_str(), dat), 0);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&dat);
  for (std::size_t i = 0; i < sizeof dat; ++i) ASSERT_EQ(bytes[i], 0x5A) << i;
}

TEST(HolidayTable, EmptyFileGivesNoHolidays) {
  Loaded t = Load("");
  // An empty file still loads with result 1; only the missing file above gives 0.
  ASSERT_EQ(t.result, 1);
  EXPECT_EQ(LastIndex(*t.dat), -1);
  int kind = -1;
  EXPECT_EQ(Name(*t.dat, 2000, 1, 1, &kind), "");
  EXPECT_EQ(kind, mirt::HOLIDAY_NONE);
}

// Day 00 in March or September stands for the equinox, whose day depends on the year. Where the
// equinox is March 21, both March lines fit and the equinox entry wins; where it is March 20, the
// 21st falls to its own line.
TEST(HolidayTable, EquinoxKeyAndDayEntriesAreConsultedSeparately) {
  int y21 = 0, y20 = 0;
  // The years are searched for, not written down, within the range of the lines: H 12 is 2000 and
  // R 22 is 2040.
  for (int y = 2000; y <= 2040 && !(y21 && y20); ++y) {
    if (GetVernalEquinoxDay(y) == 21 && !y21) y21 = y;
    if (GetVernalEquinoxDay(y) == 20 && !y20) y20 = y;
  }
  ASSERT_TRUE(y21 && y20) << "the engine gives no March 20 and 21 equinoxes";
  Loaded t = Load("03/00 H 12R 22Equinox\r\n03/21 H 12R 22TwentyFirst\r\n"
                  "05/00 H 12R 22NeverMatches\r\n09/00 H 12R 22Autumn\r\n");
  const DatSection& dat = *t.dat;
  struct Case {
    int year, month, day;
    const char* name;
    int kind;
  } cases[] = {
      {y21, 3, 21, "Equinox", mirt::HOLIDAY_VERNAL},
      {y20, 3, 20, "Equinox", mirt::HOLIDAY_VERNAL},
      {y20, 3, 21, "TwentyFirst", mirt::HOLIDAY_FIXED},
      {2010, 9, GetAutumnalEquinoxDay(2010), "Autumn", mirt::HOLIDAY_AUTUMNAL},
      {2010, 9, GetAutumnalEquinoxDay(2010) + 1, "", mirt::HOLIDAY_NONE},
      {1999, 3, GetVernalEquinoxDay(1999), "", mirt::HOLIDAY_NONE},
  };
  for (const Case& c : cases) {
    int kind = -1;
    EXPECT_EQ(Name(dat, c.year, c.month, c.day, &kind), c.name) << c.year << "-" << c.month;
    EXPECT_EQ(kind, c.kind) << c.year << "-" << c.month << "-" << c.day;
  }
  // All four lines are stored, the one for May too, yet no day of May can match it because May has
  // no equinox.
  EXPECT_EQ(LastIndex(dat), 3);
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(Name(dat, 2015, 5, d), "") << d;
}

TEST(HolidayTable, YearRangesAreInclusiveAndTheEarlierLineWins) {
  // H 1 to H 1 covers just 1989. On November 3 the ranges are 1948-1998, 1993-2008 and 2003-2019,
  // so 1998 fits the first two and gives First, while 2008 fits the last two and gives Second.
  Loaded t = Load("02/24 H  1H  1OneYear\r\n"
                  "11/03 S 23H 10First\r\n11/03 H  5H 20Second\r\n11/03 H 15R  1Third\r\n");
  const DatSection& dat = *t.dat;
  struct Case {
    int year, month, day;
    const char* name;
  } cases[] = {
      {1988, 2, 24, ""},       {1989, 2, 24, "OneYear"}, {1990, 2, 24, ""},
      {1947, 11, 3, ""},       {1948, 11, 3, "First"},   {1998, 11, 3, "First"},
      {1999, 11, 3, "Second"}, {2008, 11, 3, "Second"},  {2009, 11, 3, "Third"},
      {2019, 11, 3, "Third"},  {2020, 11, 3, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Name(dat, c.year, c.month, c.day), c.name) << c.year;
}

TEST(HolidayTable, BadLinesAreSkippedAndNotCounted) {
  Loaded t = Load("; comment\r\n\r\n00/01 H  1R 99MonthZero\r\n13/01 H  1R 99MonthThirteen\r\n"
                  "01/32 H  1R 99DayThirtyTwo\r\n01/-1 H  1R 99Negative\r\nab/cd H  1R 99Letters\r\n"
                  "101/01 H  1R 99ThreeDigits\r\n"
                  "1\r\n"
                  "12/31 H  1R 99Good\r\n");
  const DatSection& dat = *t.dat;
  // "1" alone is month 1 with day 0: stored (January has no equinox, so it never matches).
  EXPECT_EQ(LastIndex(dat), 1);
  // Days 1 to 31 take columns 0 to 30, so column 31 holds the entries with day 0.
  EXPECT_EQ(dat.recordCount[0][31], 1);
  EXPECT_EQ(Name(dat, 2000, 12, 31), "Good");
  for (int d = 1; d <= 31; ++d) EXPECT_EQ(Name(dat, 2000, 1, d), "") << d;
}

TEST(HolidayTable, Only256RecordsAreStored) {
  std::string bytes;
  // All these lines fall on one date, so a single cell must count to 256, one more than a byte can
  // hold. The line after them finds the table full and is dropped.
  for (int i = 0; i < 256; ++i) bytes += "01/01 H  1R 99Full\r\n";
  bytes += "02/02 H  1R 99Late\r\n";
  Loaded t = Load(bytes);
  EXPECT_EQ(LastIndex(*t.dat), 255);
  EXPECT_EQ(t.dat->recordCount[0][0], 256);
  EXPECT_EQ(Name(*t.dat, 2000, 1, 1), "Full");
  EXPECT_EQ(Name(*t.dat, 2000, 2, 2), "");
}

TEST(HolidayTable, NamesAreCutToTheRecordAtCharacterBoundaries) {
  // 12 double-byte characters (24 bytes) keep 11; 30 single bytes keep 23.
  std::string wide;
  for (int i = 0; i < 12; ++i) wide += "\x93\xFA";  // 日
  std::string overlong(63 - 14, 'y');  // fills the buffer to its last byte
  Loaded t = Load("01/01 H  1R 99" + wide + "\r\n01/02 H  1R 99" + std::string(30, 'a') +
                  "\r\n01/03 H  1R 99\r\n01/04 H  1R 99" + overlong + "04/04 H  1R 99Spill\r\n");
  const DatSection& dat = *t.dat;
  // A record keeps 23 bytes and a terminator. Cutting the 24 bytes at 23 would split the twelfth
  // character, so the name ends at 22.
  EXPECT_EQ(Name(dat, 2000, 1, 1), wide.substr(0, 22));
  EXPECT_EQ(Name(dat, 2000, 1, 2), std::string(23, 'a'));
  int kind = -1;
  EXPECT_EQ(Name(dat, 2000, 1, 3, &kind), "") << "a line of 14 characters has no name";
  // An empty name alone does not mean an ordinary day; the kind decides.
  EXPECT_EQ(kind, mirt::HOLIDAY_FIXED);
  EXPECT_EQ(Name(dat, 2000, 1, 4), std::string(23, 'y'));
  // The part of an over-long line beyond the 64-byte buffer is not read as a line.
  EXPECT_EQ(Name(dat, 2000, 4, 4), "");
  EXPECT_EQ(LastIndex(dat), 3);
}

TEST(HolidayTable, LookupsOfBadDatesOrADamagedTableFindNothing) {
  Loaded t = Load("01/01 H  1R 99NewYear\r\n");
  DatSection& dat = *t.dat;
  for (const DateRecord& d : {Date(2000, 0, 1), Date(2000, 13, 1), Date(2000, 1, 0),
                              Date(2000, 1, 32), Date(2000, -5, -5)}) {
    // A failed lookup must also clear the caller's buffer, or an old name would be shown for the
    // wrong day.
    char name[24] = "junk";
    EXPECT_EQ(mirt::FindHoliday(dat, &d, name), mirt::HOLIDAY_NONE);
    EXPECT_STREQ(name, "");
  }
  EXPECT_EQ(mirt::FindHoliday(dat, nullptr, nullptr), mirt::HOLIDAY_NONE);
  const DateRecord newYear = Date(2000, 1, 1);
  EXPECT_EQ(mirt::FindHoliday(dat, &newYear, nullptr), mirt::HOLIDAY_FIXED);

  // Another process may have left anything in the shared section.
  dat.recordCount[0][0] = 100000;
  // The damage adds up: count and order stay broken while firstRecord then goes past the 256
  // records and below zero. Each lookup must answer with no holiday and not index outside the
  // arrays.
  dat.order[0] = 70000;
  EXPECT_EQ(mirt::FindHoliday(dat, &newYear, nullptr), mirt::HOLIDAY_NONE);
  dat.firstRecord[0][0] = 9999;
  EXPECT_EQ(mirt::FindHoliday(dat, &newYear, nullptr), mirt::HOLIDAY_NONE);
  dat.firstRecord[0][0] = -3;
  EXPECT_EQ(mirt::FindHoliday(dat, &newYear, nullptr), mirt::HOLIDAY_NONE);
}

}  // namespace
