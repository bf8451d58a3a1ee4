// Japanese words written in the sources as readable UTF-8 and turned into the Shift-JIS
// bytes that files and sections hold while the program compiles: Sjis(u8"先勝") is the
// NUL-terminated bytes 90 E6 8F 9F. A character code page 932 lacks fails the build.
// kSjis<u8"先勝"> is the same bytes kept in static storage, for tables of const char*.
#ifndef MIRT_ENGINE_BASE_SJIS_LITERAL_H
#define MIRT_ENGINE_BASE_SJIS_LITERAL_H

#include <cstddef>
#include <string_view>

#include "engine/base/sjis_pairs.h"

namespace mirt {

// N is the UTF-8 size with its NUL; Shift-JIS never takes more bytes than UTF-8.
template <std::size_t N>
struct SjisLiteral {
  char bytes[N] = {};
  std::size_t size = 0;

  constexpr const char* c_str() const { return bytes; }
  constexpr operator const char*() const { return bytes; }
  constexpr std::string_view view() const { return {bytes, size}; }
};

namespace sjis_literal_detail {

// Not constexpr: reaching it while compiling stops the build at the offending word.
inline void CharacterNotInCodePage932() {}

template <std::size_t M>
consteval int IndexOf(const SjisPair (&table)[M], char32_t c) {
  std::size_t low = 0;
  std::size_t high = M;
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (table[mid].codePoint < c) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return low < M && table[low].codePoint == c ? static_cast<int>(low) : -1;
}

consteval unsigned PairOf(char32_t c) {
  if (const int i = IndexOf(kSjisPairs, c); i >= 0) return kSjisPairs[i].sjis;
  if (const int i = IndexOf(kSjisVariants, c); i >= 0) return kSjisVariants[i].sjis;
  CharacterNotInCodePage932();
  return 0;
}

}  // namespace sjis_literal_detail

template <typename Char, std::size_t N>
consteval SjisLiteral<N> Sjis(const Char (&utf8)[N]) {
  SjisLiteral<N> out;
  std::size_t i = 0;
  while (i + 1 < N && utf8[i] != 0) {
    const unsigned lead = static_cast<unsigned char>(utf8[i]);
    char32_t c = 0;
    std::size_t length = 1;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      c = lead & 0x1F;
      length = 2;
    } else if ((lead & 0xF0) == 0xE0) {
      c = lead & 0x0F;
      length = 3;
    } else {
      sjis_literal_detail::CharacterNotInCodePage932();
    }
    for (std::size_t k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    }
    i += length;
    if (c < 0x80) {
      out.bytes[out.size++] = static_cast<char>(c);
    } else if (c >= 0xFF61 && c <= 0xFF9F) {  // half-width katakana: one byte 0xA1..0xDF
      out.bytes[out.size++] = static_cast<char>(c - 0xFF61 + 0xA1);
    } else {
      const unsigned pair = sjis_literal_detail::PairOf(c);
      out.bytes[out.size++] = static_cast<char>(pair >> 8);
      out.bytes[out.size++] = static_cast<char>(pair & 0xFF);
    }
  }
  return out;
}

// A UTF-8 word as a template argument.
template <std::size_t N>
struct Utf8Word {
  char8_t text[N] = {};
  consteval Utf8Word(const char8_t (&utf8)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = utf8[i];
  }
};

// One object per word, so that its bytes outlive any expression: a table of words can
// hold {kSjis<u8"日">, kSjis<u8"月">, ...} as const char*.
template <Utf8Word W>
inline constexpr SjisLiteral<sizeof(W.text)> kSjis = Sjis(W.text);

}  // namespace mirt

#endif
