// Code page 932 encoding from the generated pair tables.
#include "engine/base/sjis_encode.h"

#include "engine/base/sjis_pairs.h"

#include <algorithm>
#include <iterator>

namespace mirt {

namespace {

template <std::size_t N>
const SjisPair* FindPair(const SjisPair (&table)[N], char32_t c) {
  const auto before = [](const SjisPair& p, char32_t v) { return p.codePoint < v; };
  const SjisPair* it = std::lower_bound(std::begin(table), std::end(table), c, before);
  return it != std::end(table) && it->codePoint == c ? it : nullptr;
}

}  // namespace

bool AppendSjisChar(char32_t c, std::string& out) {
  if (c == '\t' || c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) {
    out += static_cast<char>(c);
    return true;
  }
  if (c >= 0xFF61 && c <= 0xFF9F) {  // half-width katakana: one byte 0xA1..0xDF
    out += static_cast<char>(c - 0xFF61 + 0xA1);
    return true;
  }
  if (c > 0xFFFF) return false;
  const SjisPair* pair = FindPair(kSjisPairs, c);
  if (pair == nullptr) pair = FindPair(kSjisVariants, c);
  if (pair == nullptr) return false;
  out += static_cast<char>(pair->sjis >> 8);
  out += static_cast<char>(pair->sjis & 0xFF);
  return true;
}

char32_t CodePointAt(std::u16string_view utf16, std::size_t i, std::size_t* units) {
  const char16_t u = utf16[i];
  if (u >= 0xD800 && u < 0xDC00 && i + 1 < utf16.size()) {
    const char16_t low = utf16[i + 1];
    if (low >= 0xDC00 && low < 0xE000) {
      *units = 2;
      return 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (low - 0xDC00);
    }
  }
  *units = 1;
  return u;
}

bool SjisFromUtf16(std::u16string_view utf16, std::string& out, std::size_t* badIndex,
                   char32_t* badChar) {
  out.clear();
  for (std::size_t i = 0; i < utf16.size();) {
    std::size_t units = 1;
    const char32_t c = CodePointAt(utf16, i, &units);
    if (!AppendSjisChar(c, out)) {
      if (badIndex != nullptr) *badIndex = i;
      if (badChar != nullptr) *badChar = c;
      return false;
    }
    i += units;
  }
  return true;
}

}  // namespace mirt
