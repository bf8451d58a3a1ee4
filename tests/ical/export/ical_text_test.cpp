// iCalendar content lines: the escapes of a TEXT value and folding at 75 octets.
#include <gtest/gtest.h>

#include <string>

#include "ical/export/ical_text.h"

namespace {

TEST(IcalText, EscapesWhatTextValuesEscape) {
  struct Case {
    std::string in, out;
    int replaced;
  } cases[] = {
      {"plain text", "plain text", 0},
      {"a,b;c\\d", "a\\,b\\;c\\\\d", 0},
      {"one\r\ntwo\nthree\rfour", "one\\ntwo\\nthree\\nfour", 0},
      {"tab\tkept", "tab\tkept", 0},
      {std::string("bell\x07") + "\x7F", "bell\xEF\xBF\xBD\xEF\xBF\xBD", 2},
      {"日本語:コロン", "日本語:コロン", 0},
  };
  for (const Case& c : cases) {
    std::string out;
    int replaced = 0;
    mirt::ical::AppendIcalText(out, c.in, replaced);
    EXPECT_EQ(out, c.out) << c.in;
    EXPECT_EQ(replaced, c.replaced) << c.in;
  }
}

TEST(IcalText, FoldsAt75OctetsWithoutSplittingACharacter) {
  struct Case {
    std::string line, folded;
  } cases[] = {
      {std::string(75, 'a'), std::string(75, 'a') + "\r\n"},
      {std::string(76, 'a'), std::string(75, 'a') + "\r\n a\r\n"},
      // continuations carry 74 octets after their space
      {std::string(75 + 74 + 1, 'b'),
       std::string(75, 'b') + "\r\n " + std::string(74, 'b') + "\r\n b\r\n"},
      // a three-octet character over octet 75 moves whole to the next line
      {std::string(74, 'c') + "日x", std::string(74, 'c') + "\r\n 日x\r\n"},
      {std::string(72, 'c') + "日x", std::string(72, 'c') + "日\r\n x\r\n"},
      {"", "\r\n"},
  };
  for (const Case& c : cases) {
    std::string out;
    mirt::ical::AppendContentLine(out, c.line);
    EXPECT_EQ(out, c.folded) << c.line;
  }
}

}  // namespace
