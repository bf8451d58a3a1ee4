// How a file's bytes show in an editor: each character code page 932 defines as itself,
// each other byte (NUL, a control other than tab, a lone lead byte, a pair the code page
// leaves undefined, 0x80, 0xA0, 0xFD..0xFF) as U+FFFD, so that nothing is hidden or cut.
#ifndef MIRT_SCHEDULE_SHOWN_TEXT_H
#define MIRT_SCHEDULE_SHOWN_TEXT_H

#include <string>
#include <string_view>

namespace mirt {

inline constexpr char16_t kUnshownByte = u'\uFFFD';

// Decodes bytes that should hold whole characters of code page 932; false when one of
// them is not defined. The editors pass the system's conversion.
using SjisDecoder = bool (*)(std::string_view sjis, std::u16string& text);

// The portable decoder: the pairs the encoder writes back as themselves.
bool TableSjisDecoder(std::string_view sjis, std::u16string& text);

std::u16string ShownText(std::string_view bytes, SjisDecoder decode);

}  // namespace mirt

#endif
