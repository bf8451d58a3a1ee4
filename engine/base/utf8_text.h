// Output text for a terminal: the engine's Shift-JIS converted to UTF-8, and the number
// of terminal columns a Shift-JIS text takes.
#ifndef MIRT_ENGINE_BASE_UTF8_TEXT_H
#define MIRT_ENGINE_BASE_UTF8_TEXT_H

#include <string>
#include <string_view>

namespace mirt {

// Code page 932 to UTF-8; a byte or pair that is not a character becomes U+FFFD.
std::string Utf8FromSjis(std::string_view sjis);

// The same, adding to `replaced` the number of U+FFFD put in for bytes that do not convert.
std::string Utf8FromSjis(std::string_view sjis, int& replaced);

// Columns: 2 for a double-byte character, 1 for any other byte.
int DisplayWidth(std::string_view sjis);

}  // namespace mirt

#endif
