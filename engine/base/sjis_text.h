// Shift-JIS (code page 932) text in fixed buffers: cutting never splits a double-byte
// character, whatever the system's own code page is.
#ifndef MIRT_ENGINE_BASE_SJIS_TEXT_H
#define MIRT_ENGINE_BASE_SJIS_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>

namespace mirt {

// Lead bytes of code page 932: 0x81..0x9F and 0xE0..0xFC.
constexpr bool IsSjisLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

// Longest prefix of text, at most maxBytes long, that ends on a character boundary.
std::size_t SjisPrefixLength(std::string_view text, std::size_t maxBytes);

// Copies text into a buffer of `size` bytes, cut at a character boundary and
// NUL-terminated (nothing is written when size is 0). Returns the length written.
int CopyCut(char* out, std::size_t size, std::string_view text);

// Appends text to the NUL-terminated content of out, as CopyCut does. Returns the new length.
int AppendCut(char* out, std::size_t size, std::string_view text);

// The text with its tabs expanded to stops every 8 columns, a double-byte character taking
// two, at most maxBytes long (cut at a character boundary), as the list shows an entry.
std::string ExpandTabs(std::string_view text, std::size_t maxBytes);

}  // namespace mirt

#endif
