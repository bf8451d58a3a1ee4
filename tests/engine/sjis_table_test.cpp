// The one code page 932 table in both directions: every double-byte pair read and written
// back, the duplicate rows written as Windows writes them, and the variants other systems
// produce taken as their code page character.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "engine/base/sjis_decode.h"
#include "engine/base/sjis_encode.h"
#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_pairs.h"

namespace mirt {
namespace {

constexpr unsigned Pair(unsigned char lead, unsigned char trail) { return lead << 8 | trail; }

bool InNecSelectedIbmRows(unsigned pair) { return pair >= 0xED00 && pair <= 0xEEFF; }

std::string Bytes(unsigned pair) {
  return {static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
}

TEST(SjisTable, EveryPairReadsAndWritesBack) {
  int pairs = 0;
  int duplicates = 0;
  std::set<char32_t> characters;
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead == 0xA0) lead = 0xE0;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const unsigned pair = Pair(lead, trail);
      const char32_t c = CharOfSjisPair(lead, trail);
      if (c == 0) continue;
      ++pairs;
      characters.insert(c);
      std::string written;
      ASSERT_TRUE(AppendSjisChar(c, written)) << std::hex << pair;
      ASSERT_EQ(written.size(), 2u) << std::hex << pair;
      const unsigned back = Pair(written[0], written[1]);
      EXPECT_EQ(CharOfSjisPair(written[0], written[1]), c) << std::hex << pair;
      if (back == pair) continue;
      // A duplicate row: the pair written is the lowest, the rows 0xED and 0xEE last.
      ++duplicates;
      if (InNecSelectedIbmRows(pair) == InNecSelectedIbmRows(back)) {
        EXPECT_LT(back, pair) << std::hex << pair;
      } else {
        EXPECT_TRUE(InNecSelectedIbmRows(pair)) << std::hex << pair;
      }
    }
  }
  EXPECT_EQ(pairs, 9604);
  EXPECT_EQ(duplicates, 398);
  EXPECT_EQ(characters.size(), std::size(kSjisPairs));
}

TEST(SjisTable, EveryWrittenPairReadsAsItsCharacter) {
  for (std::size_t i = 0; i < std::size(kSjisPairs); ++i) {
    const SjisPair& p = kSjisPairs[i];
    if (i > 0) {
      EXPECT_LT(kSjisPairs[i - 1].codePoint, p.codePoint);
    }
    EXPECT_EQ(CharOfSjisPair(p.sjis >> 8, p.sjis & 0xFF), p.codePoint) << std::hex << p.sjis;
  }
}

TEST(SjisTable, DuplicateRowsAsWindowsWritesThem) {
  struct Case {
    unsigned read;     // a pair of a duplicate row
    unsigned written;  // the pair its character is written as
    char32_t c;
  } cases[] = {
      {0x8790, 0x81E0, U'\u2252'},  // ≒: NEC row 13 against JIS row 2
      {0xFA5B, 0x81E6, U'\u2235'},  // ∵: IBM row against JIS row 2
      {0xFA4A, 0x8754, U'\u2160'},  // Ⅰ: IBM row against NEC row 13
      {0xEEEF, 0xFA40, U'\u2170'},  // ⅰ: NEC-selected IBM row against the IBM one
      {0xED40, 0xFA5C, U'\u7E8A'},  // 纊 likewise
      {0xEEF9, 0x81CA, U'\uFFE2'},  // ￢: three pairs
      {0xFA54, 0x81CA, U'\uFFE2'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharOfSjisPair(c.read >> 8, c.read & 0xFF), c.c) << std::hex << c.read;
    std::string out;
    EXPECT_TRUE(AppendSjisChar(c.c, out));
    EXPECT_EQ(out, Bytes(c.written)) << std::hex << c.read;
  }
}

TEST(SjisTable, VariantsFromOtherSystemsTakeTheCodePageCharacter) {
  struct Case {
    char32_t variant;
    unsigned pair;
    char32_t windows;  // what the pair reads as
  } cases[] = {
      {U'\u301C', 0x8160, U'\uFF5E'},  // 〜
      {U'\u2212', 0x817C, U'\uFF0D'},  // −
      {U'\u2016', 0x8161, U'\u2225'},  // ‖
      {U'\u00A2', 0x8191, U'\uFFE0'},  // ¢
      {U'\u00A3', 0x8192, U'\uFFE1'},  // £
      {U'\u00AC', 0x81CA, U'\uFFE2'},  // ¬
      {U'\u2014', 0x815C, U'\u2015'},  // —
      {U'\u00A6', 0xFA55, U'\uFFE4'},  // ¦
  };
  ASSERT_EQ(std::size(cases), std::size(kSjisVariants));
  for (const Case& c : cases) {
    std::string out;
    EXPECT_TRUE(AppendSjisChar(c.variant, out)) << std::hex << static_cast<unsigned>(c.variant);
    EXPECT_EQ(out, Bytes(c.pair)) << std::hex << static_cast<unsigned>(c.variant);
    EXPECT_EQ(CharOfSjisPair(c.pair >> 8, c.pair & 0xFF), c.windows) << std::hex << c.pair;
    out.clear();
    EXPECT_TRUE(AppendSjisChar(c.windows, out));
    EXPECT_EQ(out, Bytes(c.pair)) << std::hex << static_cast<unsigned>(c.windows);
  }
  std::string text;
  EXPECT_TRUE(SjisFromUtf16(u"10:00\u301C12:00", text, nullptr, nullptr));
  EXPECT_EQ(text, "10:00\x81\x60" "12:00");
  EXPECT_EQ(Sjis(u8"10:00〜12:00").view(), text);
}

TEST(SjisTable, CharactersOfAText) {
  struct Case {
    std::string sjis;
    std::size_t at;
    char32_t c;
    std::size_t bytes;
  } cases[] = {
      {"A", 0, U'A', 1},
      {"\xB1", 0, U'\uFF71', 1},          // half-width katakana
      {"\x97\x5C", 0, U'\u4E88', 2},      // 予: trail byte 0x5C
      {"a\x81\x40", 1, U'\u3000', 2},
      {"\x97", 0, kNotSjis, 1},           // a lead byte at the end
      {"\x97\x30", 0, kNotSjis, 1},       // no trail byte: the next byte stands alone
      {"\x81\xAD", 0, kNotSjis, 1},       // a pair that is no character
      {"\x80", 0, kNotSjis, 1},
      {"\xA0", 0, kNotSjis, 1},
      {"\xFD", 0, kNotSjis, 1},
      {"\xFC\x4B", 0, U'\u9ED1', 2},     // the last IBM character
      {"\xFC\x4C", 0, kNotSjis, 1},       // past it
      {"\xFC\x4C", 1, U'L', 1},
  };
  for (const Case& c : cases) {
    std::size_t bytes = 0;
    EXPECT_EQ(SjisCharAt(c.sjis, c.at, &bytes), c.c) << c.sjis;
    EXPECT_EQ(bytes, c.bytes) << c.sjis;
  }
}

}  // namespace
}  // namespace mirt
