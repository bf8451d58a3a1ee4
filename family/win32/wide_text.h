// Screen text: Shift-JIS from files and sections converted for the wide API, so the
// program reads the same on a system of any code page.
#ifndef MIRT_FAMILY_WIN32_WIDE_TEXT_H
#define MIRT_FAMILY_WIN32_WIDE_TEXT_H

#include <string>
#include <string_view>

namespace mirt {

std::wstring WideFromSjis(std::string_view sjis);
std::string SjisFromWide(std::wstring_view wide);
std::wstring WideFromUtf8(std::string_view utf8);
std::string Utf8FromWide(std::wstring_view wide);

}  // namespace mirt

#endif
