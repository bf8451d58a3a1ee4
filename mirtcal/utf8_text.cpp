// Code page 932 to UTF-8 through the generated double-byte table; single bytes are ASCII
// or half-width katakana.
#include "mirtcal/utf8_text.h"

#include "engine/base/sjis_text.h"
#include "mirtcal/cp932_table.h"

namespace mirtcal {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Writes one to three bytes, which reaches U+FFFF; c must not lie above that. U+65E7 (旧) becomes
// E6 97 A7.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t SingleByte(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);  // half-width katakana
  return kReplacement;
}

// The character of a lead and trail byte, or 0 when the pair is not one.
char32_t DoubleByte(unsigned char lead, unsigned char trail) {
  int row = Cp932LeadIndex(lead);
  if (row < 0 || trail < 0x40 || trail > 0xFC) return 0;
  return kCp932DoubleByte[row][trail - 0x40];
}

}  // namespace

std::string Utf8FromSjis(std::string_view sjis) {
  int ignored = 0;
  return Utf8FromSjis(sjis, ignored);
}

std::string Utf8FromSjis(std::string_view sjis, int& replaced) {
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    auto b = static_cast<unsigned char>(sjis[i]);
    if (!mirt::IsSjisLeadByte(b)) {
      const char32_t c = SingleByte(b);
      if (c == kReplacement) ++replaced;
      AppendUtf8(out, c);
      continue;
    }
    char32_t c = i + 1 < sjis.size() ? DoubleByte(b, static_cast<unsigned char>(sjis[i + 1])) : 0;
    if (c == 0) {
      ++replaced;
      AppendUtf8(out, kReplacement);  // the next byte is read on its own
      continue;
    }
    AppendUtf8(out, c);
    ++i;
  }
  return out;
}

int DisplayWidth(std::string_view sjis) {
  int width = 0;
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    // A lead byte at the very end has no partner and counts as one column. The bytes 82 A0 41 take
    // 2 + 1 = 3.
    if (mirt::IsSjisLeadByte(static_cast<unsigned char>(sjis[i])) && i + 1 < sjis.size()) {
      width += 2;
      ++i;
    } else {
      width += 1;
    }
  }
  return width;
}

}  // namespace mirtcal
