// The time an entry's text starts with, as a table of texts: times, ranges, full-width
// forms, and texts that only look like times.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/base/sjis_literal.h"
#include "schedule/entry_time.h"

namespace mirt {
namespace {

struct Case {
  std::string text;  // Shift-JIS
  int start;         // -1: no time
  int end;
  std::string rest;  // the text after the times
};

TEST(EntryTime, TableOfTexts) {
  const Case cases[] = {
      {"10:00 meeting", 600, -1, "meeting"},
      {Sjis(u8"10:00 会議").c_str(), 600, -1, Sjis(u8"会議").c_str()},
      {"9:05 dentist", 545, -1, "dentist"},
      {"09:05dentist", 545, -1, "dentist"},
      {"0:00 midnight", 0, -1, "midnight"},
      {"23:59", 1439, -1, ""},
      {Sjis(u8"14:30〜15:30 打ち合わせ").c_str(), 870, 930, Sjis(u8"打ち合わせ").c_str()},
      {"14:30~15:30 x", 870, 930, "x"},
      {"14:30 - 15:30 x", 870, 930, "x"},
      {Sjis(u8"14:30－15:30 x").c_str(), 870, 930, "x"},
      {"22:00-24:00 late", 1320, 1440, "late"},
      {"22:00-01:00 overnight", 1320, 60, "overnight"},
      {Sjis(u8"１０：００　全角").c_str(), 600, -1, Sjis(u8"全角").c_str()},
      {Sjis(u8"９:３０〜１１:００ x").c_str(), 570, 660, "x"},
      // A range that does not end in a time: the start alone.
      {"10:00-12 x", 600, -1, "-12 x"},
      {"10:00 - later", 600, -1, "- later"},
      // Texts that only look like times.
      {"24:00 x", -1, 0, ""},
      {"10:60 x", -1, 0, ""},
      {"1:5 x", -1, 0, ""},
      {"100:00 x", -1, 0, ""},
      {"10:000 x", -1, 0, ""},
      {"10:00:00 x", -1, 0, ""},
      {" 10:00 x", -1, 0, ""},
      {"~10:00 end", -1, 0, ""},
      {"10.00 x", -1, 0, ""},
      {"", -1, 0, ""},
      {"\x82", -1, 0, ""},  // a lone lead byte
      {"1", -1, 0, ""},
  };
  for (const Case& c : cases) {
    const std::optional<EntryTime> t = ReadEntryTime(c.text);
    if (c.start < 0) {
      EXPECT_FALSE(t.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(t.has_value()) << c.text;
    EXPECT_EQ(t->start, c.start) << c.text;
    EXPECT_EQ(t->end, c.end) << c.text;
    EXPECT_EQ(c.text.substr(t->textAt), c.rest) << c.text;
  }
}

}  // namespace
}  // namespace mirt
