// Checking and encoding the editors' text.
#include "schedule/entry_text.h"

#include <cstdio>

#include "engine/base/sjis_encode.h"

namespace mirt {
namespace {

// Turns UTF-16 edit text into Shift-JIS lines, names and birth years, or into a refusal that says
// what stopped it. Entry lines and names both pass through EncodeLine, which tests one line and
// reports the first problem found; the functions around it split the text, number the lines and
// add the rules for names. EntryRefusalMessage later builds the wording from the refusal alone, so
// each check must fill the fields its message uses. The constants here are the Japanese pieces of
// those messages, joined around numbers and characters.
constexpr char16_t kLine[] = u"\u884C\u76EE";  // 行目
constexpr char16_t kName[] = u"\u540D\u524D";  // 名前
constexpr char16_t kNotInCodePage1[] = u"\u306E\u300C";  // の「
// 」はシフトJISにない文字のため、ファイルに書けません。
constexpr char16_t kNotInCodePage2[] = u"\u300D\u306F\u30B7\u30D5\u30C8JIS\u306B\u306A\u3044\u6587\u5B57\u306E\u305F\u3081\u3001\u30D5\u30A1\u30A4\u30EB\u306B\u66F8\u3051\u307E\u305B\u3093\u3002";
// に制御文字があるため、ファイルに書けません。
constexpr char16_t kControl[] = u"\u306B\u5236\u5FA1\u6587\u5B57\u304C\u3042\u308B\u305F\u3081\u3001\u30D5\u30A1\u30A4\u30EB\u306B\u66F8\u3051\u307E\u305B\u3093\u3002";
// が「:」で始まっているため、日付の行として読まれてしまいます。先頭に空白を付けて保存しますか?
constexpr char16_t kColon[] = u"\u304C\u300C:\u300D\u3067\u59CB\u307E\u3063\u3066\u3044\u308B\u305F\u3081\u3001\u65E5\u4ED8\u306E\u884C\u3068\u3057\u3066\u8AAD\u307E\u308C\u3066\u3057\u307E\u3044\u307E\u3059\u3002\u5148\u982D\u306B\u7A7A\u767D\u3092\u4ED8\u3051\u3066\u4FDD\u5B58\u3057\u307E\u3059\u304B?";
constexpr char16_t kTooLong1[] = u"\u304C\u9577\u3059\u304E\u307E\u3059(";  // が長すぎます(
constexpr char16_t kTooLong2[] = u"\u30D0\u30A4\u30C8\u3001";  // バイト、
constexpr char16_t kTooLong3[] = u"\u30D0\u30A4\u30C8\u307E\u3067)\u3002";  // バイトまで)。
// 名前に改行は入れられません。
constexpr char16_t kLineBreak[] = u"\u540D\u524D\u306B\u6539\u884C\u306F\u5165\u308C\u3089\u308C\u307E\u305B\u3093\u3002";
// 名前を入れてください。
constexpr char16_t kEmptyName[] = u"\u540D\u524D\u3092\u5165\u308C\u3066\u304F\u3060\u3055\u3044\u3002";
// 生年は1から9999までの数で入れてください(空欄は不明)。
constexpr char16_t kBadYear[] = u"\u751F\u5E74\u306F1\u304B\u30899999\u307E\u3067\u306E\u6570\u3067\u5165\u308C\u3066\u304F\u3060\u3055\u3044(\u7A7A\u6B04\u306F\u4E0D\u660E)\u3002";

// Widens byte by byte, so it suits 7-bit text only; a multibyte character would come out as
// several wrong units.
std::u16string Ascii(const char* text) {
  std::u16string out;
  while (*text != '\0') out += static_cast<char16_t>(*text++);
  return out;
}

std::u16string Number(std::size_t n) { return Ascii(std::to_string(n).c_str()); }

std::u16string CodePointText(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return Ascii(text);
}

// Gives an empty string for control characters, so that a message never contains one raw.
std::u16string CharacterText(char32_t c) {
  std::u16string out;
  // Above U+FFFF the character needs a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving D800
  // + 3D = D83D and DC00 + 200 = DE00.
  if (c >= 0x10000) {
    out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
    out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
  } else if (c >= 0x20 && !(c >= 0x7F && c < 0xA0)) {
    out += static_cast<char16_t>(c);
  }
  return out;
}

bool IsControl(char32_t c) { return (c < 0x20 && c != '\t') || c == 0x7F || (c >= 0x80 && c < 0xA0); }

// One line: controls, the code page, a leading colon, the length.
EntryRefusal EncodeLine(std::u16string_view line, int number, bool spaceBeforeColon,
                        std::string& sjis) {
  EntryRefusal refusal;
  refusal.line = number;
  sjis.clear();
  if (!line.empty() && line[0] == u':') {
    // Nothing has been encoded yet at this point, so the caller can ask the user and call again
    // with spaceBeforeColon set.
    if (!spaceBeforeColon) {
      refusal.problem = ENTRY_COLON;
      return refusal;
    }
    sjis += ' ';
  }
  for (std::size_t i = 0; i < line.size();) {
    std::size_t units = 1;
    const char32_t c = CodePointAt(line, i, &units);
    // Stored before the tests so that either refusal below carries the character. On such a
    // refusal `sjis` still holds the text before it, so callers must look at `problem` first.
    refusal.character = c;
    if (IsControl(c)) {
      refusal.problem = ENTRY_CONTROL;
      return refusal;
    }
    if (!AppendSjisChar(c, sjis)) {
      refusal.problem = ENTRY_NOT_IN_CODE_PAGE;
      return refusal;
    }
    // A surrogate pair takes two units; stepping by one would read its second half as a character
    // of its own.
    i += units;
  }
  refusal.character = 0;
  // Measured after encoding, with any added space included, because the limit is in bytes: 1023
  // double-byte characters make 2046 bytes and are refused. At 2045 bytes, CR LF brings the line
  // to 2047, leaving one byte of the 2048 for a terminating NUL.
  if (sjis.size() > kMaxEntryBytes) {
    refusal.problem = ENTRY_TOO_LONG;
    refusal.bytes = sjis.size();
  }
  return refusal;
}

std::u16string Where(const EntryRefusal& refusal, int localeFlag) {
  if (localeFlag != 0)
    return refusal.line > 0 ? u"Line " + Number(static_cast<std::size_t>(refusal.line)) : u"The name";
  return refusal.line > 0 ? Number(static_cast<std::size_t>(refusal.line)) + kLine : kName;
}

}  // namespace

// The parts are views into `text`, which must outlive them.
std::vector<std::u16string_view> SplitEditText(std::u16string_view text) {
  std::vector<std::u16string_view> parts;
  std::size_t start = 0;
  // Runs one step past the end so that the last part is pushed without a line end after it. Empty
  // text therefore gives one empty part, and "a\n" gives "a" and "".
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != u'\r' && text[i] != u'\n') continue;
    parts.push_back(text.substr(start, i - start));
    // Steps over the LF of a CR LF pair, which would otherwise add an empty line after each part.
    if (i + 1 < text.size() && text[i] == u'\r' && text[i + 1] == u'\n') ++i;
    start = i + 1;
  }
  return parts;
}

EntryRefusal EncodeEntryLine(std::u16string_view line, int number, bool spaceBeforeColon,
                             std::string& sjis) {
  return EncodeLine(line, number, spaceBeforeColon, sjis);
}

EntryRefusal EncodeEntryLines(std::u16string_view text, bool spaceBeforeColon,
                              std::vector<std::string>& lines) {
  lines.clear();
  // Only empty lines at the end go; those in between stay, so i + 1 below still matches the line
  // the user sees. Text of nothing but line ends succeeds with no lines.
  std::vector<std::u16string_view> parts = SplitEditText(text);
  while (!parts.empty() && parts.back().empty()) parts.pop_back();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    std::string sjis;
    EntryRefusal refusal = EncodeLine(parts[i], static_cast<int>(i + 1), spaceBeforeColon, sjis);
    if (refusal.problem != ENTRY_OK) {
      // Drops the lines already encoded, so a refused text never yields half a block.
      lines.clear();
      return refusal;
    }
    lines.push_back(std::move(sjis));
  }
  return {};
}

EntryRefusal EncodePersonName(std::u16string_view name, bool spaceBeforeColon, std::string& sjis) {
  EntryRefusal refusal;
  sjis.clear();
  // Tested ahead of EncodeLine, which would report CR or LF as a control character instead of a
  // line break.
  if (name.find_first_of(u"\r\n") != std::u16string_view::npos) {
    refusal.problem = ENTRY_LINE_BREAK;
    return refusal;
  }
  if (name.empty()) {
    refusal.problem = ENTRY_EMPTY_NAME;
    return refusal;
  }
  // Line number 0 makes the message speak of the name instead of a numbered line.
  refusal = EncodeLine(name, 0, spaceBeforeColon, sjis);
  if (refusal.problem != ENTRY_OK) sjis.clear();
  return refusal;
}

EntryRefusal ParseBirthYear(std::u16string_view text, int& year) {
  EntryRefusal refusal;
  auto blank = [](char16_t c) { return c == u' ' || c == u'\t' || c == u'\u3000'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  // Set before any return, so both a blank field and a refusal leave 0.
  year = 0;
  if (text.empty()) return refusal;
  long value = 0;
  for (char16_t c : text) {
    int digit = -1;
    if (c >= u'0' && c <= u'9') digit = c - u'0';
    if (c >= u'\uFF10' && c <= u'\uFF19') digit = c - u'\uFF10';
    // Checking before the multiplication keeps `value` at 99999 or less however long the input is.
    // "99999" leaves the loop and is caught by the range test below; a sixth digit is refused
    // here.
    if (digit < 0 || value > 9999) {
      refusal.problem = ENTRY_BAD_YEAR;
      return refusal;
    }
    value = value * 10 + digit;
  }
  // Also refuses "0", since 0 is what a blank field means; leading zeros pass, so "0085" gives 85.
  if (value < 1 || value > 9999) {
    refusal.problem = ENTRY_BAD_YEAR;
    return refusal;
  }
  year = static_cast<int>(value);
  return refusal;
}

std::u16string EntryRefusalMessage(const EntryRefusal& refusal, int localeFlag) {
  const bool english = localeFlag != 0;
  const std::u16string where = Where(refusal, localeFlag);
  switch (refusal.problem) {
    case ENTRY_OK:
      return {};
    case ENTRY_NOT_IN_CODE_PAGE:
      if (english)
        return where + u": the character \"" + CharacterText(refusal.character) + u"\" (" +
               CodePointText(refusal.character) +
               u") is not in Shift-JIS and cannot be stored in the file.";
      // The closing bracket is written here, ahead of the code point, so the + 1 skips the same
      // bracket at the start of kNotInCodePage2.
      return where + kNotInCodePage1 + CharacterText(refusal.character) + u"\u300D(" +
             CodePointText(refusal.character) + u")" + (kNotInCodePage2 + 1);
    case ENTRY_CONTROL:
      if (english)
        return where + u" holds a control character (" + CodePointText(refusal.character) +
               u") and cannot be stored in the file.";
      return where + u"(" + CodePointText(refusal.character) + u")" + kControl;
    case ENTRY_COLON:
      if (english)
        return where + u" begins with ':' and would be read as a day line. Store it with a "
                       u"leading space?";
      return where + kColon;
    case ENTRY_TOO_LONG:
      if (english)
        return where + u" is too long (" + Number(refusal.bytes) + u" bytes; at most " +
               Number(kMaxEntryBytes) + u").";
      return where + kTooLong1 + Number(refusal.bytes) + kTooLong2 + Number(kMaxEntryBytes) +
             kTooLong3;
    case ENTRY_LINE_BREAK:
      return english ? u"A name cannot hold a line break." : kLineBreak;
    case ENTRY_EMPTY_NAME:
      return english ? u"Enter a name." : kEmptyName;
    case ENTRY_BAD_YEAR:
      return english ? u"Enter the year of birth as a number from 1 to 9999 (blank for unknown)."
                     : kBadYear;
  }
  return {};
}

}  // namespace mirt
