// A schedule day written back from the editor's text: lines the user left alone keep
// their bytes (NUL, lone lead bytes, undefined bytes, the pieces of a long line), new and
// changed lines take the file's line end, and a day written out of order is moved where
// the readers look instead of being written a second time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schedule/block_lines.h"
#include "schedule/day_blocks.h"
#include "schedule/line_reader.h"

namespace mirt {
namespace {

using namespace std::string_literals;

// The day's text as the editor shows it.
std::u16string Shown(const std::string& bytes, int number) {
  return ReadScheduleDay(bytes, number, TableSjisDecoder).Joined();
}

// The user's text saved over the day; the refusal when there is one.
EntryRefusal Save(const std::string& bytes, int number, const std::u16string& typed,
                  std::string& after) {
  const ScheduleDayText day = ReadScheduleDay(bytes, number, TableSjisDecoder);
  std::vector<PlannedLine> plan;
  const EntryRefusal refusal = PlanEntryLines(day.lines, day.shown, typed, false, plan);
  after = refusal.problem == ENTRY_OK ? WriteScheduleDay(bytes, number, plan) : bytes;
  return refusal;
}

// The entry lines the readers give for the first block numbered `number`.
std::vector<std::string> ReaderEntries(const std::string& bytes, int number) {
  std::vector<std::string> entries;
  for (const IndexedBlock& block : IndexDayBlocks(bytes)) {
    if (block.day.number < number) continue;
    if (block.day.number > number) break;
    BlockEntries lines(bytes, block);
    std::string_view line;
    while (lines.Next(line)) entries.emplace_back(line);
    break;
  }
  return entries;
}

const std::u16string kMark(1, kUnshownByte);

TEST(ScheduleDayText, BytesTheCodePageCannotShowAppearAsMarks) {
  struct Case {
    std::string bytes;
    std::u16string shown;
  } cases[] = {
      {"fo\0o"s, u"fo" + kMark + u"o"},
      {"a\x81", u"a" + kMark},                       // a lone lead byte at the end
      {"\x81 A", kMark + u" A"},                      // a lead byte before no trail byte
      {"\x85\x40z", kMark + kMark + u"z"},            // a pair the code page leaves undefined
      {"\x80\xA0\xFD\xFF", kMark + kMark + kMark + kMark},
      {"x\x01\ty", u"x" + kMark + u"\ty"},            // a control other than tab
      {"\x89\xEF\x8B\x63 10:00", u"\u4F1A\u8B70 10:00"},  // 会議
      {"\xB1\xB2", u"\uFF71\uFF72"},                  // half-width katakana
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ShownText(c.bytes, TableSjisDecoder), c.shown) << c.bytes;
  }
}

TEST(ScheduleDayText, LinesLeftAloneAreWrittenBackByteForByte) {
  const std::string odd = ":17\r\nfo\0o\r\na\x81\r\n\x85\x40\xFF\r\n:18\r\nB\r\n"s;
  struct Case {
    const char* what;
    std::string before;
    int number;
    std::u16string typed;  // with `shown` standing for the text the editor shows
    bool appendToShown;
    std::string after;
  } cases[] = {
      {"a line added after odd bytes", odd, 17, u"\r\nnew", true,
       ":17\r\nfo\0o\r\na\x81\r\n\x85\x40\xFF\r\nnew\r\n:18\r\nB\r\n"s},
      {"a line added before them", odd, 17, u"new\r\n", false,
       ":17\r\nnew\r\nfo\0o\r\na\x81\r\n\x85\x40\xFF\r\n:18\r\nB\r\n"s},
      {"an LF-only file stays LF-only", ":17\nA\n:18\nB\n", 17, u"\r\nC", true,
       ":17\nA\nC\n:18\nB\n"},
      {"a new day in an LF-only file", ":3\nA\n:18\nB\n", 17, u"C", true,
       ":3\nA\n:17\nC\n:18\nB\n"},
      {"the line ends of kept lines stay", ":17\r\nA\nB\r\n", 17, u"\r\nC", true,
       ":17\r\nA\nB\r\nC\r\n"},
      {"the file's last line gets an end before a new one", ":17\r\nA", 17, u"\r\nB", true,
       ":17\r\nA\r\nB\r\n"},
      {"the file's last line left last keeps having none", ":3\r\nX\r\n:17\r\nA", 3,
       u"\r\nY", true, ":3\r\nX\r\nY\r\n:17\r\nA"},
      {"empty lines the file holds stay", ":17\r\nA\r\n\r\n:18\r\nB\r\n", 17, u"", true,
       ":17\r\nA\r\n\r\n:18\r\nB\r\n"},
      {"new empty lines at the end are dropped", ":17\r\nA\r\n", 17, u"\r\n\r\n", true,
       ":17\r\nA\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::u16string shown = Shown(c.before, c.number);
    const std::u16string typed = c.appendToShown ? shown + c.typed : c.typed + shown;
    std::string after;
    EXPECT_EQ(Save(c.before, c.number, typed, after).problem, ENTRY_OK);
    EXPECT_EQ(after, c.after);
  }
}

TEST(ScheduleDayText, AChangedLineWithAMarkIsRefusedAndNothingIsWritten) {
  const std::string before = ":17\r\nfo\0o\r\n:18\r\nB\r\n"s;
  std::string after;
  const EntryRefusal refusal = Save(before, 17, u"fo" + kMark + u"ox", after);
  EXPECT_EQ(refusal.problem, ENTRY_NOT_IN_CODE_PAGE);
  EXPECT_EQ(refusal.line, 1);
  EXPECT_EQ(refusal.character, kUnshownByte);
  EXPECT_EQ(after, before);
  // Without the mark the line is the user's new text.
  EXPECT_EQ(Save(before, 17, u"foox", after).problem, ENTRY_OK);
  EXPECT_EQ(after, ":17\r\nfoox\r\n:18\r\nB\r\n");
}

TEST(ScheduleDayText, ALongLineShowsInTheReadersPiecesAndIsKeptWhole) {
  const std::string line(5000, 'x');
  const std::string before = ":3\r\nA\r\n:17\r\n" + line + "\r\nshort\r\n:18\r\nB\r\n";
  const ScheduleDayText day = ReadScheduleDay(before, 17, TableSjisDecoder);
  ASSERT_EQ(day.shown.size(), 4u);
  EXPECT_EQ(day.shown[0].size(), 2047u);
  EXPECT_EQ(day.shown[1].size(), 2047u);
  EXPECT_EQ(day.shown[2].size(), 906u);
  std::string after;
  ASSERT_EQ(Save(before, 17, day.Joined() + u"\r\nnew", after).problem, ENTRY_OK);
  EXPECT_EQ(after, ":3\r\nA\r\n:17\r\n" + line + "\r\nshort\r\nnew\r\n:18\r\nB\r\n");
  // The readers read the same entries as before, and the new one.
  std::vector<std::string> expected = ReaderEntries(before, 17);
  expected.push_back("new\r\n");
  EXPECT_EQ(ReaderEntries(after, 17), expected);

  // A piece cut off from its continuation would need a line end it has no room for.
  const std::u16string firstPiece = day.shown[0];
  const EntryRefusal refusal = Save(before, 17, firstPiece + u"\r\nshort", after);
  EXPECT_EQ(refusal.problem, ENTRY_TOO_LONG);
  EXPECT_EQ(refusal.line, 1);
  EXPECT_EQ(refusal.bytes, 2047u);
  EXPECT_EQ(after, before);
  // Removing the whole long line is a change like any other.
  ASSERT_EQ(Save(before, 17, u"short", after).problem, ENTRY_OK);
  EXPECT_EQ(after, ":3\r\nA\r\n:17\r\nshort\r\n:18\r\nB\r\n");
}

TEST(ScheduleDayText, ADayWrittenTwiceIsEditedWhereTheReadersShowIt) {
  struct Case {
    const char* what;
    std::string before;
    std::u16string shown;
    std::string after;  // with "new" added at the end of the shown text
  } cases[] = {
      {"the first of two blocks in order", ":17\r\nA\r\n:17\r\nB\r\n", u"A",
       ":17\r\nA\r\nnew\r\n:17\r\nB\r\n"},
      {"the block the readers show, not a later one", ":17\r\nA\r\n:20\r\nC\r\n:17\r\nB\r\n",
       u"A", ":17\r\nA\r\nnew\r\n:20\r\nC\r\n:17\r\nB\r\n"},
      // The readers stop at :25 and never show the later :17: the editor shows it, and
      // the save moves it before :25 instead of writing a second block.
      {"a block behind a later day", "note\r\n:25\r\nZ\r\n:17\r\nhidden\r\n:30\r\nY\r\n",
       u"hidden", "note\r\n:17\r\nhidden\r\nnew\r\n:25\r\nZ\r\n:30\r\nY\r\n"},
      {"one behind a later day at the end", ":25\r\nZ\r\n:17\r\nhidden", u"hidden",
       ":17\r\nhidden\r\nnew\r\n:25\r\nZ\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Shown(c.before, 17), c.shown);
    std::string after;
    ASSERT_EQ(Save(c.before, 17, c.shown + u"\r\nnew", after).problem, ENTRY_OK);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(ReaderEntries(after, 17).back(), "new\r\n");
  }
}

TEST(ScheduleDayText, UnchangedLinesAreFoundAroundSeveralChanges) {
  const std::vector<std::u16string> shown = {u"a", u"b", u"c", u"d", u"e"};
  struct Case {
    std::vector<std::u16string_view> typed;
    std::vector<int> match;
  } cases[] = {
      {{u"a", u"b", u"c", u"d", u"e"}, {0, 1, 2, 3, 4}},
      {{u"x", u"a", u"c", u"y", u"e"}, {-1, 0, 2, -1, 4}},
      {{u"a", u"x", u"d"}, {0, -1, 3}},
      {{}, {}},
      {{u"c", u"q", u"q", u"e", u"r"}, {2, -1, -1, 4, -1}},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchUnchangedLines(shown, c.typed), c.match);
}

}  // namespace
}  // namespace mirt
