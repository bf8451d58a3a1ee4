// Code page 932 encoding from the decoder's table and the generated variant table.
#include "engine/base/sjis_encode.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "engine/base/sjis_decode.h"
#include "engine/base/sjis_pairs.h"

namespace mirt {

namespace {

template <typename Table>
const SjisPair* FindPair(const Table& table, char32_t c) {
  const auto before = [](const SjisPair& p, char32_t v) { return p.codePoint < v; };
  const auto it = std::lower_bound(std::begin(table), std::end(table), c, before);
  return it != std::end(table) && it->codePoint == c ? &*it : nullptr;
}

// The encoder's pairs by character, made from the decoder's table at first use rather
// than carried as a second table in every program (the tests hold it against the
// generated pair table and against the system's converter).
const std::vector<SjisPair>& PairsByCharacter() {
  static const std::vector<SjisPair> pairs = [] {
    std::vector<SjisPair> all;
    for (unsigned lead = 0x81; lead <= 0xFC; lead = lead == 0x9F ? 0xE0 : lead + 1) {
      for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
        const char32_t c =
            CharOfSjisPair(static_cast<unsigned char>(lead), static_cast<unsigned char>(trail));
        if (c != 0)
          all.push_back(
              {static_cast<std::uint16_t>(c), static_cast<std::uint16_t>(lead << 8 | trail)});
      }
    }
    // A pair of the NEC-selected IBM rows (lead 0xED, 0xEE) is never written while the
    // character has another pair; otherwise the first pair in code order is.
    const auto necSelected = [](const SjisPair& p) {
      return p.sjis >> 8 == 0xED || p.sjis >> 8 == 0xEE;
    };
    std::stable_sort(all.begin(), all.end(), [&](const SjisPair& a, const SjisPair& b) {
      if (a.codePoint != b.codePoint) return a.codePoint < b.codePoint;
      return !necSelected(a) && necSelected(b);
    });
    all.erase(std::unique(
                  all.begin(), all.end(),
                  [](const SjisPair& a, const SjisPair& b) { return a.codePoint == b.codePoint; }),
              all.end());
    all.shrink_to_fit();
    return all;
  }();
  return pairs;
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
  const SjisPair* pair = FindPair(PairsByCharacter(), c);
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
