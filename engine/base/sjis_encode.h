// Unicode text written as Shift-JIS (code page 932) by the same table on every platform, so
// that what an editor accepts is exactly what the files can hold.
#ifndef MIRT_ENGINE_BASE_SJIS_ENCODE_H
#define MIRT_ENGINE_BASE_SJIS_ENCODE_H

#include <cstddef>
#include <string>
#include <string_view>

namespace mirt {

// Appends the code page 932 bytes of one character (ASCII, half-width katakana or a
// double-byte character) and returns true; false, appending nothing, for a character the
// code page lacks. C0 controls other than tab and line ends count as lacking. The variants
// other systems write for a code page character (U+301C for U+FF5E, ...) take its pair.
bool AppendSjisChar(char32_t codePoint, std::string& out);

// The character that starts at utf16[i] (a surrogate pair counts as one; a lone surrogate
// is itself) and the number of units it takes.
char32_t CodePointAt(std::u16string_view utf16, std::size_t i, std::size_t* units);

// The Shift-JIS bytes of UTF-16 text; false at the first character the code page lacks,
// with *badIndex its unit index and *badChar the character.
bool SjisFromUtf16(std::u16string_view utf16, std::string& out, std::size_t* badIndex,
                   char32_t* badChar);

}  // namespace mirt

#endif
