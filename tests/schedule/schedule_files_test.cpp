// File names of the families, day lines, the line reader's buffer rules and day blocks.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/paths.h"
#include "engine/mirtcore.h"
#include "schedule/day_blocks.h"
#include "schedule/day_line.h"
#include "schedule/file_names.h"
#include "schedule/line_reader.h"
#include "tests/schedule/schedule_fixture.h"

namespace mirt {
namespace {

// Checks the schedule file code from the bottom up: the names built for each file family, the
// parsing of one day line, the splitting of bytes into lines and the grouping of lines into day
// blocks. The names are compared with literal ones and with those of the engine, so both sides
// must keep agreeing. ReadBoth feeds the same bytes to a LineReader over memory and to one over a
// file, and LinesOf drains each. DayBlockReader sits on top of a LineReader and takes its lines
// from it.
std::string In(const char* name) { return JoinPath("D", name); }

TEST(ScheduleFileNames, MonthCharacterAndNames) {
  // Indexed by month: 10 to 12 give a to c, and the months 0 and 13 on either side of the valid
  // range both give '0'.
  const char expected[] = "0123456789abc0";
  for (int month = 0; month <= 13; ++month) EXPECT_EQ(FormatMonthCharacter(month), expected[month]);

  EXPECT_EQ(BuildOneOffFileName("D", 1997, 3), In("sch19973.cal"));
  EXPECT_EQ(BuildOneOffFileName("D", 1997, 10), In("sch1997a.cal"));
  EXPECT_EQ(BuildOneOffFileName("D", 2000, 11), In("sch2000b.cal"));
  EXPECT_EQ(BuildBirthdayFileName("D", 12), In("birthdac.cal"));
  EXPECT_EQ(BuildBirthdayFileName("D", 7), In("birthda7.cal"));
  EXPECT_EQ(BuildJournalFileName("D", 1997, 3, 15), In("19970315.JNL"));
  EXPECT_EQ(BuildDiaryFileName("D", 1997, 3, 15), In("ni970315.day"));
  // The diary name carries the year minus 1900, so 1997 gives 97 but 2001 gives three digits, 101.
  EXPECT_EQ(BuildDiaryFileName("D", 2001, 3, 15), In("ni1010315.day"));
}

// The engine's stem ends with the dot, so only the extension is added. A stem the engine does not
// build becomes an empty name.
std::string EngineName(int kind, int year, int month) {
  char stem[600];
  if (BuildScheduleFileStem(stem, sizeof stem, "D", kind, year, month) == 0) return "";
  return std::string(stem) + "cal";
}

TEST(ScheduleFileNames, AgreeWithTheEngineStems) {
  LocalSections sections;
  CopyCut(sections.path.scheduleDir, kPathSlot, "D");
  // A directory different from the schedule one, so that a birthday name built from the wrong
  // setting shows up as a mismatch.
  CopyCut(sections.path.birthdayDir, kPathSlot, "B");
  for (int month = 1; month <= 12; ++month) {
    SCOPED_TRACE(month);
    EXPECT_EQ(EngineName(1, 1997, month), BuildOneOffFileName("D", 1997, month));
    EXPECT_EQ(EngineName(3, 1997, month), In(kMonthlyFileName));
    EXPECT_EQ(EngineName(5, 1997, month), In(kMovedLaterFileName));
    EXPECT_EQ(EngineName(6, 1997, month), In(kMovedEarlierFileName));
    EXPECT_EQ(FamilyFileName(sections.path, FAMILY_BIRTHDAY, 1997, month),
              BuildBirthdayFileName("B", month));

    // The yearly file: one per month, the same every year, unlike every other name.
    const std::string yearly = BuildYearlyFileName("D", month);
    // EngineName returns an empty string on failure, so two empty names would otherwise pass as
    // equal below.
    ASSERT_FALSE(yearly.empty());
    EXPECT_EQ(yearly, EngineName(2, 1582, month));
    EXPECT_EQ(yearly, EngineName(2, 9999, month));
    EXPECT_EQ(FamilyFileName(sections.path, FAMILY_YEARLY, 2020, month), yearly);
    for (int other = 1; other <= 12; ++other) {
      EXPECT_NE(yearly, BuildOneOffFileName("D", 1997, other));
      EXPECT_NE(yearly, BuildBirthdayFileName("D", other));
      if (other != month) {
        EXPECT_NE(yearly, BuildYearlyFileName("D", other));
      }
    }
    for (const char* fixed : {kMonthlyFileName, kMovedLaterFileName, kMovedEarlierFileName,
                              kWeeklyFileName})
      EXPECT_NE(yearly, In(fixed));
  }
}

// The number is read from column 1 and the year from column 4, the latter only when column 3 is a
// space. Numbers too large for an int stop at INT_MAX, a negative year counts as unknown, and a
// line without a leading colon leaves both values at 0.
TEST(ScheduleFiles, DayLines) {
  struct Case {
    std::string_view line;
    bool isDayLine;
    int number;
    int birthYear;
  } cases[] = {
      {":15\r\n", true, 15, 0},
      {":07 1960\r\n", true, 7, 1960},
      {":7 1960\r\n", true, 7, 0},       // no space in column 3: year unknown
      {":07 1960", true, 7, 1960},       // no line end
      {":07 \r\n", true, 7, 0},
      {":07 -5\r\n", true, 7, 0},
      {":99999999999\r\n", true, INT_MAX, 0},
      {":31 99999999999", true, 31, INT_MAX},
      {":\r\n", true, 0, 0},
      {": 5\r\n", true, 0, 0},           // the number starts right after the colon
      {":3abc", true, 3, 0},
      {"15\r\n", false, 0, 0},
      {" :15\r\n", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    const DayLine day = ReadDayLine(c.line);
    EXPECT_EQ(day.isDayLine, c.isDayLine);
    EXPECT_EQ(day.number, c.number);
    EXPECT_EQ(day.birthYear, c.birthYear);
  }
}

std::vector<std::string> LinesOf(LineReader& reader) {
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.ReadListLine(line)) lines.emplace_back(line);
  return lines;
}

// The same bytes read from memory and from a file give the same lines.
std::vector<std::string> ReadBoth(const std::string& bytes) {
  LineReader memory(bytes);
  std::vector<std::string> fromMemory = LinesOf(memory);
  fixture::DataDir dir;
  dir.WriteBytes("f.cal", bytes);
  // Binary mode keeps CR LF and Ctrl-Z as they are, which the comparison with the bytes in memory
  // depends on.
  std::FILE* file = std::fopen(dir.File("f.cal").c_str(), "rb");
  EXPECT_NE(file, nullptr);
  LineReader streamed(file);
  std::vector<std::string> fromFile = LinesOf(streamed);
  std::fclose(file);
  EXPECT_EQ(fromMemory, fromFile);
  return fromMemory;
}

using Lines = std::vector<std::string>;

// The NUL case passes its length of 8 because a plain literal would end at the NUL. The reader
// drops "cd" and the line break after it, then goes on with "z". Literals are split after \x1A so
// that a following b is not taken as a hex digit.
TEST(LineReader, LineEndsCtrlZAndNul) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a\r\n", "b\r\n"}},
      {"a\r\nb", {"a\r\n", "b"}},                       // no final line break
      {"a\r\n\x1A", {"a\r\n"}},                         // Ctrl-Z line ends the file
      {"a\r\n\x1A" "b\r\n", {"a\r\n", "\x1A" "b\r\n"}}, // only a line of that byte alone
      {"a\r\nb\x1A", {"a\r\n", "b"}},                   // trailing Ctrl-Z removed
      {"\x1A\r\nx", {"\x1A\r\n", "x"}},
      {"x\r\n\x1A", {"x\r\n"}},
      {std::string("ab\0cd\r\nz", 8), {"ab", "z"}},     // the text ends at a NUL
      {"\n\n", {"\n", "\n"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.bytes));
    EXPECT_EQ(ReadBoth(c.bytes), c.lines);
  }
}

// A piece holds at most 2047 bytes, line end included: 2045 characters with CR LF just fit, while
// 3000 characters come as 2047 and then 953 with the CR LF.
TEST(LineReader, LongLinesComeInPiecesNeverSplittingACharacter) {
  const std::string x2046(2046, 'x');
  const std::string x2047(2047, 'x');
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {x2047 + "\r\n", {x2047, "\r\n"}},
      {std::string(2045, 'x') + "\r\n", {std::string(2045, 'x') + "\r\n"}},
      {std::string(3000, 'x') + "\r\n", {x2047, std::string(953, 'x') + "\r\n"}},
      // a double-byte character on the 2047th byte waits for the next piece
      {x2046 + "\x82\xA0" "yy\r\n", {x2046, "\x82\xA0" "yy\r\n"}},
      // a trail byte in the lead-byte range is still a trail byte
      {std::string(2045, 'x') + "\x82\x82" "y", {std::string(2045, 'x') + "\x82\x82", "y"}},
      // a remainder starting with ':' is a line like any other
      {x2047 + ":5\r\n", {x2047, ":5\r\n"}},
      // a lone lead byte at the very end stays
      {"ab\x82", {"ab\x82"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.bytes.size());
    EXPECT_EQ(ReadBoth(c.bytes), c.lines);
  }
}

TEST(LineReader, FileLargerThanItsChunks) {
  std::string bytes;
  Lines expected;
  for (int i = 0; i < 40000; ++i) {
    std::string line = ":" + std::to_string(i) + std::string(i % 37, '\x82') + "\r\n";
    // Since 2047 is odd, a full piece would cut a pair in half. These 5000 bytes therefore have to
    // come as 2046, 2046 and 908, the last with its CR LF.
    if (i % 1000 == 0) line = std::string(5000, '\x88') + "\r\n";  // double-byte pairs
    bytes += line;
  }
  const Lines lines = ReadBoth(bytes);
  std::string joined;
  for (const std::string& line : lines) {
    ASSERT_LE(line.size(), 2047u);
    joined += line;
  }
  // Joining the pieces must give back the input, so no byte is lost or doubled where the reader
  // refills.
  EXPECT_EQ(joined, bytes);
}

// Lines before the first day line belong to no block, and a day line directly after another leaves
// an empty block. The 2047 x's fill one piece exactly, so ":9" arrives as a line of its own and
// opens a block although no line break precedes it.
TEST(DayBlocks, BlocksWithTheirEntries) {
  const std::string bytes =
      "prelude\r\n:3\r\nfirst\r\nsecond\r\n:5\r\n:07 1960\r\nname\r\n" + std::string(2047, 'x') +
      ":9\r\nafter";
  LineReader lines(bytes);
  DayBlockReader blocks(lines);
  std::vector<std::string> seen;
  while (blocks.NextBlock()) {
    std::string block = std::to_string(blocks.Block().number) + "/" +
                        std::to_string(blocks.Block().birthYear) + ":";
    std::string_view entry;
    while (blocks.NextEntry(entry)) block += "[" + std::string(entry.substr(0, 6)) + "]";
    // Asking again after the end must not run into the next block, whose day line is kept for
    // NextBlock.
    EXPECT_FALSE(blocks.NextEntry(entry));
    seen.push_back(block);
  }
  EXPECT_EQ(seen, (Lines{"3/0:[first\r][second]", "5/0:", "7/1960:[name\r\n][xxxxxx]",
                         "9/0:[after]"}));
}

TEST(DayBlocks, EntriesLeftUnreadArePassedOver) {
  LineReader lines(std::string_view(":1\r\na\r\nb\r\n:2\r\nc\r\n"));
  DayBlockReader blocks(lines);
  ASSERT_TRUE(blocks.NextBlock());
  ASSERT_TRUE(blocks.NextBlock());
  EXPECT_EQ(blocks.Block().number, 2);
  std::string_view entry;
  ASSERT_TRUE(blocks.NextEntry(entry));
  EXPECT_EQ(entry, "c\r\n");
  EXPECT_FALSE(blocks.NextBlock());
}

}  // namespace
}  // namespace mirt
