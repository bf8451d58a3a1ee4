// Finding, replacing, inserting and removing the editors' blocks in a file's bytes: every
// byte outside the edited blocks stays as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/paths.h"
#include "schedule/block_lines.h"
#include "schedule/block_spans.h"
#include "schedule/editor_blocks.h"
#include "schedule/editor_target.h"

namespace mirt {
namespace {

// Runs an editor's save on bytes in memory: cut them into spans, pick the day's block, write the
// new text over that pick. The selection holds indexes into the spans, and the spans belong to
// `bytes`, so every step must get the same unchanged string.
std::string SaveSchedule(const std::string& bytes, int number, std::vector<std::string> lines) {
  const BlockSpans spans = SpanDayBlocks(bytes);
  const BlockSelection selection = SelectScheduleBlock(spans, number);
  // A day line already in the file is passed on as written, so ":03 note" survives a save of day
  // 3; a day without a block gets a new line such as ":10". No entry lines give an empty text,
  // which takes the block out.
  return ReplaceSelection(
      bytes, spans, selection,
      ScheduleBlockText(SelectedDayLine(bytes, spans, selection, number), lines));
}

// Chooses the block the same way as SaveSchedule, so that the block loaded is the one a save
// replaces.
std::vector<std::string> LoadSchedule(const std::string& bytes, int number) {
  const BlockSpans spans = SpanDayBlocks(bytes);
  const BlockSelection selection = SelectScheduleBlock(spans, number);
  // A day without a block selects nothing; returning here keeps the index below off an empty list.
  if (selection.blocks.empty()) return {};
  return BlockEntryLines(bytes, spans.blocks[selection.blocks[0]]);
}

TEST(ScheduleBlockEdit, ReplaceInsertRemoveKeepEveryOtherByte) {
  // Days 3, 14 and 31 leave room around them: 1 falls before the first block, 10 and 20 between
  // two.
  const std::string ordered = ":3\r\nA\r\n:14\r\nB\r\nB2\r\n:31\r\nC\r\n";
  struct Case {
    const char* what;
    std::string before;
    int number;
    // Empty means the day has no entries left: its block goes, day line included, or the file
    // stays as it is when there was none.
    std::vector<std::string> lines;
    std::string after;
  } cases[] = {
      {"replace the first block", ordered, 3, {"X"}, ":3\r\nX\r\n:14\r\nB\r\nB2\r\n:31\r\nC\r\n"},
      {"replace the last block", ordered, 31, {"X", "Y"}, ":3\r\nA\r\n:14\r\nB\r\nB2\r\n:31\r\nX\r\nY\r\n"},
      {"insert between blocks", ordered, 10, {"X"}, ":3\r\nA\r\n:10\r\nX\r\n:14\r\nB\r\nB2\r\n:31\r\nC\r\n"},
      {"insert before the first", ordered, 1, {"X"}, ":1\r\nX\r\n:3\r\nA\r\n:14\r\nB\r\nB2\r\n:31\r\nC\r\n"},
      {"remove a middle block", ordered, 14, {}, ":3\r\nA\r\n:31\r\nC\r\n"},
      {"remove the last block", ordered, 31, {}, ":3\r\nA\r\n:14\r\nB\r\nB2\r\n"},
      {"an empty block where there is none", ordered, 20, {}, ordered},
      {"into an empty file", "", 5, {"X"}, ":5\r\nX\r\n"},
      {"lines before the first day line stay",
       "memo\r\n\r\n:3\r\nA\r\n", 3, {"X"}, "memo\r\n\r\n:3\r\nX\r\n"},
      {"insert after lines before the first day line", "memo\r\n", 2, {"X"}, "memo\r\n:2\r\nX\r\n"},
      {"a last line without its line end gets one before a new block",
       ":3\r\nA", 9, {"X"}, ":3\r\nA\r\n:9\r\nX\r\n"},
      {"the day line is kept as written", ":03 note\r\nA\r\n", 3, {"X"}, ":03 note\r\nX\r\n"},
      // Out of order: the readers find day 3 at the first block numbered 3 or more (:7),
      // so they never show the later :3; it is the day's block, moved before :7, so that
      // the file does not get a second one.
      {"blocks out of order", ":7\r\nA\r\n:3\r\nB\r\n", 3, {"X"}, ":3\r\nX\r\n:7\r\nA\r\n"},
      {"only the first of two blocks of a day", ":5\r\nA\r\n:5\r\nB\r\n", 5, {"X"},
       ":5\r\nX\r\n:5\r\nB\r\n"},
      {"LF-only lines elsewhere stay", ":1\nA\n:2\nB\n", 1, {"X"}, ":1\r\nX\r\n:2\nB\n"},
      {"before an end-of-file mark", ":1\r\nA\r\n\x1A", 4, {"X"}, ":1\r\nA\r\n:4\r\nX\r\n\x1A"},
  };
  for (const Case& c : cases) {
    // Compares the whole file, so a byte lost or a line end changed outside the edited block fails
    // the row too.
    EXPECT_EQ(SaveSchedule(c.before, c.number, c.lines), c.after) << c.what;
  }
}

// Entries come without their line ends but keep leading tabs and empty lines. A line of 2048 bytes
// comes back as two entries, the first 2047 bytes and the one left over.
TEST(ScheduleBlockEdit, LoadsTheEntriesTheReadersShow) {
  struct Case {
    std::string bytes;
    int number;
    std::vector<std::string> entries;
  } cases[] = {
      {":3\r\nA\r\n\tB\r\n:4\r\nC\r\n", 3, {"A", "\tB"}},
      {":3\r\nA\r\n:4\r\nC", 4, {"C"}},
      {":7\r\nA\r\n:3\r\nB\r\n", 3, {"B"}},       // hidden behind :7, shown to be moved
      {":3\r\n\r\nA\r\n", 3, {"", "A"}},
      {"x\r\n:3\r\nA\r\n", 2, {}},
      {":3\r\n" + std::string(2047, 'a') + "b\r\n", 3, {std::string(2047, 'a'), "b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LoadSchedule(c.bytes, c.number), c.entries) << c.bytes;
}

TEST(BirthdayBlockEdit, DayLinesOfAddedChangedAndDeletedPersons) {
  const std::string file = ":03 1990\r\nA\r\n:17\r\nB\r\n:17 1955\r\nC\r\n:20\r\nD\r\n";
  // Load, change and save in one step. `change` is generic so that each case can hand in its own
  // lambda, which edits the list in place; the day's blocks are then replaced together by the text
  // of the whole list.
  auto save = [](const std::string& bytes, int day, auto change) {
    const BlockSpans spans = SpanDayBlocks(bytes);
    const BlockSelection selection = SelectBirthdayBlocks(spans, day);
    std::vector<BirthdayPerson> persons = ReadBirthdayPersons(bytes, spans, selection);
    change(persons);
    return ReplaceSelection(bytes, spans, selection, BirthdayBlocksText(day, persons));
  };
  // Reading: both persons of the 17th, the year or 0.
  {
    const BlockSpans spans = SpanDayBlocks(file);
    auto persons = ReadBirthdayPersons(file, spans, SelectBirthdayBlocks(spans, 17));
    ASSERT_EQ(persons.size(), 2u);
    EXPECT_EQ(persons[0].name, "B");
    EXPECT_EQ(persons[0].birthYear, 0);
    EXPECT_EQ(persons[1].name, "C");
    EXPECT_EQ(persons[1].birthYear, 1955);
  }
  EXPECT_EQ(save(file, 17, [](auto& p) { p.push_back({"E", 1960, ""}); }),
            ":03 1990\r\nA\r\n:17\r\nB\r\n:17 1955\r\nC\r\n:17 1960\r\nE\r\n:20\r\nD\r\n");
  // Day 7 has no block, so the new one goes between 3 and 17 with its number padded to ":07"; year
  // 0 leaves the year out of the day line.
  EXPECT_EQ(save(file, 7, [](auto& p) { p.push_back({"E", 0, ""}); }),
            ":03 1990\r\nA\r\n:07\r\nE\r\n:17\r\nB\r\n:17 1955\r\nC\r\n:20\r\nD\r\n");
  EXPECT_EQ(save(file, 17, [](auto& p) { p[1] = {"C2", 0, ""}; }),
            ":03 1990\r\nA\r\n:17\r\nB\r\n:17\r\nC2\r\n:20\r\nD\r\n");
  EXPECT_EQ(save(file, 17, [](auto& p) { p.erase(p.begin()); }),
            ":03 1990\r\nA\r\n:17 1955\r\nC\r\n:20\r\nD\r\n");
  // An empty list gives an empty text, so both blocks of the 17th go and day 20 follows day 3
  // directly.
  EXPECT_EQ(save(file, 17, [](auto& p) { p.clear(); }), ":03 1990\r\nA\r\n:20\r\nD\r\n");
  EXPECT_EQ(save(file, 28, [](auto& p) { p.push_back({"Z", 2001, ""}); }),
            file + ":28 2001\r\nZ\r\n");
  // A person left as read keeps its bytes, even a single-digit day line.
  EXPECT_EQ(save(":7 1960\r\nA\r\n", 7, [](auto& p) { p.push_back({"B", 1970, ""}); }),
            ":7 1960\r\nA\r\n:07 1970\r\nB\r\n");
  // A new person in an LF-only file takes LF; a name with a NUL is read whole and a person
  // left as read keeps it.
  auto saveLf = [](const std::string& bytes, int day, BirthdayPerson added) {
    const BlockSpans spans = SpanDayBlocks(bytes);
    const BlockSelection selection = SelectBirthdayBlocks(spans, day);
    std::vector<BirthdayPerson> persons = ReadBirthdayPersons(bytes, spans, selection);
    persons.push_back(std::move(added));
    return ReplaceSelection(bytes, spans, selection,
                            BirthdayBlocksText(day, persons, FileLineEnd(bytes)), FileLineEnd(bytes));
  };
  // The length is given because a plain literal would end at the NUL: 4 bytes for ":07\n", 4 for
  // "A\0x\n", 4 for ":09\n" and 1 for the B make 13. The missing last line end matters to the day
  // 9 case below.
  const std::string lf = std::string(":07\nA\0x\n:09\nB", 13);
  EXPECT_EQ(ReadBirthdayPersons(lf, SpanDayBlocks(lf), SelectBirthdayBlocks(SpanDayBlocks(lf), 7))[0].name,
            std::string("A\0x", 3));
  EXPECT_EQ(saveLf(lf, 7, {"C", 1970, ""}), std::string(":07\nA\0x\n:07 1970\nC\n:09\nB", 24));
  // B is now followed by another block and gets the LF it lacked; without it the new ":09" would
  // run on behind B instead of starting a line.
  EXPECT_EQ(saveLf(lf, 9, {"D", 0, ""}), std::string(":07\nA\0x\n:09\nB\n:09\nD\n", 20));
  // Reordering writes the list's order.
  EXPECT_EQ(save(file, 17, [](auto& p) { std::swap(p[0], p[1]); }),
            ":03 1990\r\nA\r\n:17 1955\r\nC\r\n:17\r\nB\r\n:20\r\nD\r\n");
}

TEST(EditorTarget, KindsFilesAndBlockNumbers) {
  struct Case {
    const char* line;
    int kind;
  } kinds[] = {{"1", 1}, {"6", 6}, {" 4 ", 4}, {"", 1}, {"7", 1}, {"0", 1}, {"22", 1},
               {"x", 1}, {"-3", 1}, {"5 extra", 5}};
  // Text that gives no kind from 1 to 6 falls back to 1. "22" shows that a valid first digit is
  // not enough, "5 extra" that further words do no harm.
  for (const auto& k : kinds) EXPECT_EQ(ParseEditorKind(k.line), k.kind) << k.line;

  struct Start {
    const char* line;
    // Whether a kind stands before the date, as in "5 2026/08/15 3", or the line opens with the
    // date itself.
    bool afterKind;
    bool hasDate;
    int year, month, day, entry;
  } starts[] = {
      {"5 2026/08/15 3", true, true, 2026, 8, 15, 3},
      {"2026/8/4 0", false, true, 2026, 8, 4, 0},
      {"1 2026/08/15", true, true, 2026, 8, 15, -1},
      {"1", true, false, 0, 0, 0, -1},
      {"1 2026-08-15 2", true, false, 0, 0, 0, -1},
      {"1 20260/08/15 2", true, false, 0, 0, 0, -1},
      {"1 2026/08/15 x", true, true, 2026, 8, 15, -1},
      {"", false, false, 0, 0, 0, -1},
  };
  for (const Start& s : starts) {
    SCOPED_TRACE(s.line);
    const EditorStart start = ParseEditorStart(s.line, s.afterKind);
    EXPECT_EQ(start.hasDate, s.hasDate);
    // -1 stands for no entry, which leaves 0 free as a real one. It also stays -1 when the date is
    // not valid, even if a number follows, as in "1 2026-08-15 2".
    EXPECT_EQ(start.entry, s.entry);
    if (!s.hasDate) continue;
    EXPECT_EQ(start.year, s.year);
    EXPECT_EQ(start.month, s.month);
    EXPECT_EQ(start.day, s.day);
  }

  PathSection path{};
  std::snprintf(path.scheduleDir, sizeof path.scheduleDir, "d");
  const DateRecord date{14, 10, 2026, 3, 0, 0};  // a Wednesday
  const std::string files[] = {
      EditorFileName(path, 1, date), EditorFileName(path, 3, date), EditorFileName(path, 4, date),
      EditorFileName(path, 5, date), EditorFileName(path, 6, date)};
  const std::string sep(1, kPathSeparator);
  // The month takes a single character in the name, so October, month 10, is written as 'a'.
  EXPECT_EQ(files[0], std::string("d") + sep + "sch2026a.cal");
  EXPECT_EQ(files[1], std::string("d") + sep + "schedule.cal");
  EXPECT_EQ(files[2], std::string("d") + sep + "schedulw.cal");
  EXPECT_EQ(files[3], std::string("d") + sep + "schedulf.cal");
  EXPECT_EQ(files[4], std::string("d") + sep + "schedull.cal");
  EXPECT_EQ(EditorBlockNumber(1, date), 14);
  // Kind 4 numbers its blocks by weekday, here 3 for Wednesday, while kinds 1 and 6 take the day
  // of the month.
  EXPECT_EQ(EditorBlockNumber(4, date), 3);
  EXPECT_EQ(EditorBlockNumber(6, date), 14);
}

}  // namespace
}  // namespace mirt
