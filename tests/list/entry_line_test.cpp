// Entry lines of the list: tab expansion with double-byte characters, line ends, suffixes
// and the 2047-byte limit.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/sjis_text.h"
#include "list/entry_line.h"

namespace mirt {
namespace {

const std::string kA = "\x82\xA0";  // あ, two columns

TEST(EntryLine, TabsExpandToStopsEveryEightColumns) {
  struct Case {
    std::string text;
    std::string expanded;
  } cases[] = {
      {"a\tb", "a       b"},
      {"12345678\t", "12345678        "},
      {"\t", "        "},
      {"\t\tx", std::string(16, ' ') + "x"},
      {kA + "\t", kA + "      "},
      {"1234567" + kA + "\tx", "1234567" + kA + "       x"},  // the character crosses a stop
      {"\xB1\t", "\xB1       "},                                // half-width kana: one column
      {"ab\x82", "ab\x82"},                                      // a lone lead byte at the end
      {"\x82\t", "\x82\t"},                                      // a lead byte takes the tab
  };
  for (const Case& c : cases) EXPECT_EQ(ExpandTabs(c.text, 2047), c.expanded) << c.text;
}

TEST(EntryLine, ExpansionIsCutAtTheLimit) {
  EXPECT_EQ(ExpandTabs("ab\tc", 5), "ab   ");
  EXPECT_EQ(ExpandTabs("a" + kA, 2), "a");
  EXPECT_EQ(ExpandTabs(std::string(4000, '\t'), 2047), std::string(2047, ' '));
}

TEST(EntryLine, SuffixPerFamilyKind) {
  struct Case {
    EntryKind kind;
    int day;
    std::string line;
  } cases[] = {
      {ENTRY_ONE_OFF, 0, "x"},
      {ENTRY_YEARLY, 0, "x(\x96\x88\x94\x4E)"},                   // (毎年)
      {ENTRY_MONTHLY, 0, "x(\x96\x88\x8C\x8E)"},                  // (毎月)
      {ENTRY_WEEKLY, 0, "x(\x96\x88\x8F\x54)"},                   // (毎週)
      {ENTRY_MOVED_MONTHLY, 15, "x(\x96\x88\x8C\x8E" "15\x93\xFA)"},  // (毎月15日)
  };
  for (const Case& c : cases) {
    ListContent content;
    AddEntryLine(content, "x\r\n", c.kind, c.day);
    ASSERT_EQ(content.LineCount(), 1);
    EXPECT_EQ(content.lines[0], c.line);
  }
}

TEST(EntryLine, LineEndsAndOverlongLines) {
  ListContent content;
  AddEntryLine(content, "a\tb\r\n", ENTRY_ONE_OFF, 0);
  AddEntryLine(content, "unix\n", ENTRY_ONE_OFF, 0);
  AddEntryLine(content, "piece", ENTRY_ONE_OFF, 0);
  AddEntryLine(content, std::string(2040, 'x') + "\t\r\n", ENTRY_WEEKLY, 0);
  AddEntryLine(content, std::string(2045, 'x') + kA + kA, ENTRY_ONE_OFF, 0);
  ASSERT_EQ(content.LineCount(), 5);
  EXPECT_EQ(content.lines[0], "a       b");
  EXPECT_EQ(content.lines[1], "unix");
  EXPECT_EQ(content.lines[2], "piece");
  EXPECT_EQ(content.lines[3], std::string(2040, 'x') + std::string(7, ' '));  // no room left
  EXPECT_EQ(content.lines[4], std::string(2045, 'x') + kA);  // cut before a character
}

TEST(EntryLine, ListLinesAreCut) {
  ListContent content;
  AddListLine(content, std::string(3000, 'y'));
  AddListLine(content, std::string(2046, 'y') + kA);
  EXPECT_EQ(content.lines[0].size(), 2047u);
  EXPECT_EQ(content.lines[1], std::string(2046, 'y'));
}

}  // namespace
}  // namespace mirt
