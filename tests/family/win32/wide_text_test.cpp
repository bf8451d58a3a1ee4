// Screen text through the one code page 932 table: what the windows show and take is what
// the files hold and mirtcal prints, variants from other systems included.
#include "family/win32/wide_text.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace mirt {
namespace {

TEST(WideText, ReadsShiftJisAsTheTableDoes) {
  struct Case {
    std::string sjis;
    std::wstring wide;
  } cases[] = {
      {"", L""},
      {"Mirt 95", L"Mirt 95"},
      {"\x90\xE6\x8F\x9F", L"\u5148\u52DD"},        // 先勝
      {"\x97\x5C\x92\xE8", L"\u4E88\u5B9A"},        // 予定: trail bytes 0x5C
      {"\xD2\xD3\x92\xA0(&E)", L"\uFF92\uFF93\u5E33(&E)"},
      {"\x87\x90\x81\xE0", L"\u2252\u2252"},        // ≒ of both rows
      {std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
      {"\x90\xBC\x97", L"\u897F\uFFFD"},            // a lone lead byte at the end
      {"\x80\xA0\xFD", L"\uFFFD\uFFFD\uFFFD"},      // bytes that start no character
  };
  for (const Case& c : cases) EXPECT_EQ(WideFromSjis(c.sjis), c.wide) << c.sjis;
}

TEST(WideText, WritesVariantsAsTheirCodePageCharacter) {
  struct Case {
    std::wstring wide;
    std::string sjis;
  } cases[] = {
      {L"", ""},
      {L"\u5148\u52DD", "\x90\xE6\x8F\x9F"},
      {L"10:00\u301C12:00", "10:00\x81\x60" "12:00"},  // 〜 pasted from a web page
      {L"10:00\uFF5E12:00", "10:00\x81\x60" "12:00"},  // ～ as Windows has it
      {L"\u2212\u2016\u00A2\u00A3\u00AC\u2014", "\x81\x7C\x81\x61\x81\x91\x81\x92\x81\xCA\x81\x5C"},
      {L"\u2252", "\x81\xE0"},                          // the row Windows writes
      {L"a\r\nb\t", "a\r\nb\t"},
  };
  for (const Case& c : cases) EXPECT_EQ(SjisFromWide(c.wide), c.sjis);
}

TEST(WideText, CharactersTheCodePageLacksGoAsWindowsWritesThem) {
  for (const wchar_t c : {L'\u00E9', L'\u20AC', L'\u00A5', L'\u0001', L'\u4E02'}) {
    char bytes[8] = {};
    const int n = WideCharToMultiByte(932, 0, &c, 1, bytes, sizeof bytes, nullptr, nullptr);
    ASSERT_GT(n, 0);
    EXPECT_EQ(SjisFromWide(std::wstring(1, c)), std::string(bytes, n)) << static_cast<int>(c);
  }
  EXPECT_EQ(SjisFromWide(L"x\U0001F600y").front(), 'x');
  EXPECT_EQ(SjisFromWide(L"x\U0001F600y").back(), 'y');
}

}  // namespace
}  // namespace mirt
