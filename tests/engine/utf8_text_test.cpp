// The code page 932 to UTF-8 conversion and the terminal width of Shift-JIS text.
#include <gtest/gtest.h>

#include "engine/base/utf8_text.h"

namespace {

using mirt::DisplayWidth;
using mirt::Utf8FromSjis;

TEST(Utf8Text, ConvertsCodePage932) {
  struct Case {
    std::string sjis;
    const char* utf8;
  } cases[] = {
      {"Mirt 95", "Mirt 95"},
      {"\x90\xBC\x97\xEF", "西暦"},
      {"\x97\x5C\x92\xE8", "予定"},  // trail byte 0x5C is part of the character
      {"\xD2\xD3\x92\xA0(&E)", "ﾒﾓ帳(&E)"},
      {"\x81\x40\x81\x60\x87\x40", "\u3000～①"},
      {"\x90\xBC\x97", "西\uFFFD"},             // lone lead byte at the end
      {"\x90\x30", "\uFFFD0"},                   // no trail byte: the next byte stands alone
      {"\x80\xA0\xFD", "\uFFFD\uFFFD\uFFFD"},  // bytes that are no character
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8FromSjis(c.sjis), c.utf8);
  EXPECT_EQ(Utf8FromSjis(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Utf8Text, WidthCountsDoubleByteCharactersTwice) {
  EXPECT_EQ(DisplayWidth(""), 0);
  EXPECT_EQ(DisplayWidth("Mirt"), 4);
  EXPECT_EQ(DisplayWidth("1997\x94\x4E"), 6);  // 1997年
  EXPECT_EQ(DisplayWidth("\xD2\xD3"), 2);      // half-width ﾒﾓ
  EXPECT_EQ(DisplayWidth("\x90"), 1);
}

}  // namespace
