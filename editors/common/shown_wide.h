// File bytes as the editors show them, through the system's code page 932: every byte
// the code page cannot show appears as U+FFFD instead of being cut off or changed.
#ifndef MIRT_EDITORS_COMMON_SHOWN_WIDE_H
#define MIRT_EDITORS_COMMON_SHOWN_WIDE_H

#include <string>
#include <string_view>

namespace mirt::editors {

// The system's conversion of whole characters; false at a byte it does not define.
bool SystemSjisDecoder(std::string_view sjis, std::u16string& text);

std::wstring ShownWide(std::string_view sjis);
std::wstring WideOf(const std::u16string& text);
std::u16string U16Of(const std::wstring& text);

}  // namespace mirt::editors

#endif
