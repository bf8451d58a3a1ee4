// The editors' text checks: what code page 932, the line format and the readers' line
// buffer can hold, and the messages that name the line and the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/sjis_encode.h"
#include "schedule/entry_text.h"

namespace mirt {
namespace {

// Checks how text is turned into Shift-JIS and what a line, a name or a year may hold, with no
// editor or window started. The tests climb from single characters through whole UTF-16 texts to
// entry lines, names and years, and end with the messages made from the refusals. Expected bytes
// are written out as literals, so they do not depend on the encoder under test.
TEST(SjisEncode, CharactersAsWindowsWritesThem) {
  struct Case {
    char32_t c;
    const char* bytes;  // nullptr: not in the code page
  } cases[] = {
      {U'A', "A"},
      {U'\t', "\t"},
      {U'\uFF71', "\xB1"},          // half-width katakana
      {U'\u3042', "\x82\xA0"},      // あ
      {U'\u4E88', "\x97\x5C"},      // 予: trail byte 0x5C
      {U'\u2160', "\x87\x54"},      // Ⅰ: the NEC row, not the IBM one
      {U'\u2170', "\xFA\x40"},      // ⅰ: the IBM row, not the NEC-selected one
      {U'\u7E8A', "\xFA\x5C"},      // 纊 likewise
      {U'\uFFE2', "\x81\xCA"},      // ￢: the JIS row first
      {U'\uE000', "\xF0\x40"},      // the first user-defined character
      {U'\u00A5', nullptr},         // ¥ (Windows would write it as a backslash by best fit)
      {U'\u20AC', nullptr},         // €
      {U'\U0001F600', nullptr},
      {U'\u0001', nullptr},
      {U'\u0080', nullptr},
  };
  for (const Case& c : cases) {
    // Empty for each case, so the comparison with "" below also proves that a refused character
    // adds no bytes.
    std::string out;
    EXPECT_EQ(AppendSjisChar(c.c, out), c.bytes != nullptr) << static_cast<unsigned>(c.c);
    EXPECT_EQ(out, c.bytes ? c.bytes : "") << static_cast<unsigned>(c.c);
  }
}

TEST(SjisEncode, FirstMissingCharacterOfATextAndSurrogatePairs) {
  std::string out;
  std::size_t index = 0;
  char32_t bad = 0;
  EXPECT_FALSE(SjisFromUtf16(u"ab\U0001F600c", out, &index, &bad));
  // The index counts UTF-16 units from 0, so a and b put the emoji at 2; the bad character is the
  // joined pair, not its first half.
  EXPECT_EQ(index, 2u);
  EXPECT_EQ(bad, U'\U0001F600');
  EXPECT_FALSE(SjisFromUtf16(u"a\xD800", out, &index, &bad));  // a lone surrogate
  EXPECT_EQ(bad, 0xD800u);
  EXPECT_TRUE(SjisFromUtf16(u"\u4E88\u5B9A", out, &index, &bad));
  // The same string went through two failed calls before, so equality also means that no "ab" or
  // "a" is left in front.
  EXPECT_EQ(out, "\x97\x5C\x92\xE8");
}

TEST(EntryLines, SplitEncodeAndRefuse) {
  struct Case {
    std::u16string text;
    bool spaceBeforeColon;
    EntryProblem problem;
    // Counted from 1 and compared for refusals alone; the 0 in the ENTRY_OK rows is not looked at.
    int line;
    // Literals are split after an escape that a hex digit follows: "\x46b" would be read as one
    // longer escape.
    std::vector<std::string> lines;
  } cases[] = {
      {u"a\r\nb", false, ENTRY_OK, 0, {"a", "b"}},
      {u"a\nb\rc", false, ENTRY_OK, 0, {"a", "b", "c"}},
      {u"a\r\n\r\nb\r\n\r\n\r\n", false, ENTRY_OK, 0, {"a", "", "b"}},  // trailing empties go
      {u"", false, ENTRY_OK, 0, {}},
      {u"\r\n\r\n", false, ENTRY_OK, 0, {}},
      {u"\t10:00 \u4F1A\u8B70", false, ENTRY_OK, 0, {"\t10:00 \x89\xEF\x8B\x63"}},
      {u"a\r\n:b", false, ENTRY_COLON, 2, {}},
      {u"a\r\n:b", true, ENTRY_OK, 0, {"a", " :b"}},
      {u" :b", false, ENTRY_OK, 0, {" :b"}},
      {u"\uFF1Ab", false, ENTRY_OK, 0, {"\x81\x46" "b"}},  // a full-width colon is text
      {u"10:00\u301C12:00", false, ENTRY_OK, 0, {"10:00\x81\x60" "12:00"}},  // pasted 〜
      {u"a\r\nb\u20AC", false, ENTRY_NOT_IN_CODE_PAGE, 2, {}},
      {u"a\x1A", false, ENTRY_CONTROL, 1, {}},
      {std::u16string(2045, u'x'), false, ENTRY_OK, 0, {std::string(2045, 'x')}},
      {std::u16string(2046, u'x'), false, ENTRY_TOO_LONG, 1, {}},
      {std::u16string(1022, u'\u3042') + u"a", false, ENTRY_OK, 0, {}},
      {std::u16string(1022, u'\u3042') + u"ab", false, ENTRY_TOO_LONG, 1, {}},
      {u":" + std::u16string(2044, u'x'), true, ENTRY_TOO_LONG, 1, {}},  // the space counts
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    // The limit is in Shift-JIS bytes, not characters: 1022 kana make 2044 bytes, so one more
    // letter gives 2045 and passes, two give 2046 and are refused. A colon with 2044 letters is
    // 2045 until the added space makes it 2046.
    const EntryRefusal refusal = EncodeEntryLines(c.text, c.spaceBeforeColon, lines);
    EXPECT_EQ(refusal.problem, c.problem) << c.text.size();
    if (c.problem != ENTRY_OK) {
      EXPECT_EQ(refusal.line, c.line);
      // A refusal hands back no lines at all, not even the good "a" before the bad second line, so
      // a caller cannot store half a text.
      EXPECT_TRUE(lines.empty());
    } else if (!c.lines.empty() || c.text.size() < 100) {
      // Reached by the short texts and by those with expected lines; the 1023-character kana row
      // lists none and is checked for ENTRY_OK alone.
      EXPECT_EQ(lines, c.lines);
    }
  }
}

TEST(EntryLines, NamesAndYears) {
  std::string sjis;
  EXPECT_EQ(EncodePersonName(u"\u5C71\u7530", false, sjis).problem, ENTRY_OK);
  EXPECT_EQ(sjis, "\x8E\x52\x93\x63");
  // A name is a single line, so a break is refused here where an entry text would be split.
  EXPECT_EQ(EncodePersonName(u"a\r\nb", false, sjis).problem, ENTRY_LINE_BREAK);
  EXPECT_EQ(EncodePersonName(u"", false, sjis).problem, ENTRY_EMPTY_NAME);
  EXPECT_EQ(EncodePersonName(u":x", false, sjis).problem, ENTRY_COLON);
  EXPECT_EQ(EncodePersonName(u"\u20AC", false, sjis).problem, ENTRY_NOT_IN_CODE_PAGE);
  struct Case {
    std::u16string text;
    EntryProblem problem;
    // 0 comes back both for a blank year and for a refused one; only the problem tells "" from
    // "0".
    int year;
  } years[] = {{u"", ENTRY_OK, 0},        {u"  ", ENTRY_OK, 0},       {u"1960", ENTRY_OK, 1960},
               {u" 1 ", ENTRY_OK, 1},     {u"9999", ENTRY_OK, 9999},  {u"\uFF11\uFF19\uFF16\uFF10", ENTRY_OK, 1960},
               {u"0", ENTRY_BAD_YEAR, 0}, {u"10000", ENTRY_BAD_YEAR, 0}, {u"-5", ENTRY_BAD_YEAR, 0},
               {u"19a", ENTRY_BAD_YEAR, 0}, {u"99999999999999", ENTRY_BAD_YEAR, 0}};
  for (const Case& c : years) {
    // Starts at a value no row expects, so a year that ParseBirthYear leaves unset fails the
    // comparison, for refused texts too.
    int year = -1;
    EXPECT_EQ(ParseBirthYear(c.text, year).problem, c.problem);
    EXPECT_EQ(year, c.year);
  }
}

TEST(EntryLines, MessagesNameTheLineAndTheReason) {
  std::vector<std::string> lines;
  EXPECT_EQ(EntryRefusalMessage(EncodeEntryLines(u"a\r\nb\u20AC", false, lines), 1),
            u"Line 2: the character \"\u20AC\" (U+20AC) is not in Shift-JIS and cannot be "
            u"stored in the file.");
  // 2行目の「€」(U+20AC)はシフトJISにない文字のため、ファイルに書けません。
  EXPECT_EQ(EntryRefusalMessage(EncodeEntryLines(u"a\r\nb\u20AC", false, lines), 0),
            u"2\u884C\u76EE\u306E\u300C\u20AC\u300D(U+20AC)\u306F\u30B7\u30D5\u30C8JIS\u306B"
            u"\u306A\u3044\u6587\u5B57\u306E\u305F\u3081\u3001\u30D5\u30A1\u30A4\u30EB\u306B"
            u"\u66F8\u3051\u307E\u305B\u3093\u3002");
  // 1行目が長すぎます(3000バイト、2045バイトまで)。
  EXPECT_EQ(EntryRefusalMessage(EncodeEntryLines(std::u16string(3000, u'x'), false, lines), 0),
            u"1\u884C\u76EE\u304C\u9577\u3059\u304E\u307E\u3059(3000\u30D0\u30A4\u30C8\u3001"
            u"2045\u30D0\u30A4\u30C8\u307E\u3067)\u3002");
  EXPECT_EQ(EntryRefusalMessage(EncodeEntryLines(std::u16string(3000, u'x'), false, lines), 1),
            u"Line 1 is too long (3000 bytes; at most 2045).");
  EXPECT_EQ(EntryRefusalMessage(EncodeEntryLines(u"x\n:y", false, lines), 1),
            u"Line 2 begins with ':' and would be read as a day line. Store it with a leading "
            u"space?");
  // Two UTF-16 units in the text, yet the message shows one character and its full code point.
  EXPECT_EQ(EntryRefusalMessage(EncodeEntryLines(u"\U0001F600", false, lines), 1),
            u"Line 1: the character \"\U0001F600\" (U+1F600) is not in Shift-JIS and cannot be "
            u"stored in the file.");
  std::string sjis;
  EXPECT_EQ(EntryRefusalMessage(EncodePersonName(u"a\u20AC", false, sjis), 1),
            u"The name: the character \"\u20AC\" (U+20AC) is not in Shift-JIS and cannot be "
            u"stored in the file.");
  int year;
  EXPECT_EQ(EntryRefusalMessage(ParseBirthYear(u"0", year), 1),
            u"Enter the year of birth as a number from 1 to 9999 (blank for unknown).");
}

}  // namespace
}  // namespace mirt
