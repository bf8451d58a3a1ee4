// The time an entry starts with: the forms it reads, the ranges, and texts that only look
// like times.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/base/sjis_literal.h"
#include "schedule/entry_time.h"

namespace mirt {
namespace {

constexpr int kNone = -1;

struct Case {
  const char* text;  // Shift-JIS
  int start;         // minutes, kNone: no time
  int end;           // minutes, kNone: no range
  const char* rest;  // the text after the time
};

TEST(EntryTime, ReadsTheLeadingTimeAndItsRange) {
  const Case cases[] = {
      {"10:00 meeting", 600, kNone, "meeting"},
      {"9:05 x", 545, kNone, "x"},
      {"09:05\tx", 545, kNone, "x"},
      {"0:00 midnight", 0, kNone, "midnight"},
      {"23:59", 1439, kNone, ""},
      {kSjis<u8"10:00会議">, 600, kNone, kSjis<u8"会議">},
      {kSjis<u8"１０：３０　定例会議">, 630, kNone, kSjis<u8"定例会議">},
      {kSjis<u8"１0:3０ mixed">, 630, kNone, "mixed"},
      {kSjis<u8"14:30〜15:30 打ち合わせ">, 870, 930, kSjis<u8"打ち合わせ">},
      {kSjis<u8"14:30～15:30 x">, 870, 930, "x"},  // the full-width tilde is the same pair
      {"14:30~15:30 x", 870, 930, "x"},
      {"14:30-15:30 x", 870, 930, "x"},
      {kSjis<u8"14:30－15:30 x">, 870, 930, "x"},
      {kSjis<u8"14:30 〜 １５：３０ x">, 870, 930, "x"},
      {"22:00-1:00 night", 1320, 60, "night"},  // into the next day
      {"18:00-24:00 late", 1080, 1440, "late"},
      {"9:00-9:00 zero", 540, 540, "zero"},
      // A mark without an end time stays with the text.
      {kSjis<u8"10:00〜 未定">, 600, kNone, kSjis<u8"〜 未定">},
      {"10:00 - later", 600, kNone, "- later"},
      {"10:00-25:00 x", 600, kNone, "-25:00 x"},
      {"10:00am", 600, kNone, "am"},
      // Texts that only look like times.
      {"", kNone, kNone, ""},
      {"meeting 10:00", kNone, kNone, ""},
      {" 10:00 x", kNone, kNone, ""},
      {"10:000 x", kNone, kNone, ""},
      {"12:34:56 x", kNone, kNone, ""},
      {"2026:01 x", kNone, kNone, ""},
      {"100:00 x", kNone, kNone, ""},
      {"1:5 x", kNone, kNone, ""},
      {"10: 00 x", kNone, kNone, ""},
      {"10.00 x", kNone, kNone, ""},
      {"24:00 x", kNone, kNone, ""},
      {"25:00 x", kNone, kNone, ""},
      {"10:60 x", kNone, kNone, ""},
      {":30 x", kNone, kNone, ""},
      {"10:", kNone, kNone, ""},
      {kSjis<u8"１０：０">, kNone, kNone, ""},
      {"\x82", kNone, kNone, ""},  // a lead byte cut off
  };
  for (const Case& c : cases) {
    const std::optional<EntryTime> t = ReadEntryTime(c.text);
    if (c.start == kNone) {
      EXPECT_FALSE(t.has_value()) << c.text;
      continue;
    }
    ASSERT_TRUE(t.has_value()) << c.text;
    EXPECT_EQ(t->start, c.start) << c.text;
    EXPECT_EQ(t->end.value_or(kNone), c.end) << c.text;
    ASSERT_LE(t->textOffset, std::strlen(c.text)) << c.text;
    EXPECT_EQ(std::string(c.text + t->textOffset), c.rest) << c.text;
  }
}

}  // namespace
}  // namespace mirt
