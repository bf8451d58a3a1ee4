// Shift-JIS (code page 932) read as Unicode by the same table on every platform: the
// other direction of engine/base/sjis_encode.h.
#ifndef MIRT_ENGINE_BASE_SJIS_DECODE_H
#define MIRT_ENGINE_BASE_SJIS_DECODE_H

#include <cstddef>
#include <string_view>

namespace mirt {

constexpr char32_t kNotSjis = 0xFFFD;

// The character of a double-byte pair, or 0 when the pair is none. Every pair of a
// duplicate row reads as its character (0x8790 and 0x81E0 both as U+2252).
char32_t CharOfSjisPair(unsigned char lead, unsigned char trail);

// The character that starts at sjis[i] and the number of bytes it takes: ASCII, half-width
// katakana or a double-byte pair. A byte that starts no character is kNotSjis taking one
// byte, so the next byte is read on its own.
char32_t SjisCharAt(std::string_view sjis, std::size_t i, std::size_t* bytes);

}  // namespace mirt

#endif
