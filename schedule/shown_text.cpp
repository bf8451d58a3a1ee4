// Bytes to editor text, every byte accounted for.
#include "schedule/shown_text.h"

#include "engine/base/sjis_decode.h"
#include "engine/base/sjis_encode.h"
#include "engine/base/sjis_text.h"

namespace mirt {
namespace {

bool IsShownSingle(unsigned char c) {
  return c == '\t' || (c >= 0x20 && c < 0x7F) || (c >= 0xA1 && c <= 0xDF);
}

bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

// True when every byte is a shown single byte or a lead byte with a trail byte.
bool WellFormed(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (IsShownSingle(c)) continue;
    if (!IsSjisLeadByte(c) || i + 1 >= bytes.size() ||
        !IsTrailByte(static_cast<unsigned char>(bytes[i + 1])))
      return false;
    ++i;
  }
  return true;
}

}  // namespace

bool TableSjisDecoder(std::string_view sjis, std::u16string& text) {
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    const auto c = static_cast<unsigned char>(sjis[i]);
    if (c == '\t' || c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) {
      text += static_cast<char16_t>(c);
      continue;
    }
    if (c >= 0xA1 && c <= 0xDF) {
      text += static_cast<char16_t>(0xFF61 + c - 0xA1);
      continue;
    }
    if (i + 1 >= sjis.size()) return false;
    const auto trail = static_cast<unsigned char>(sjis[++i]);
    // Only a pair the encoder writes back as itself: a duplicate pair stays as its bytes.
    const char32_t character = CharOfSjisPair(c, trail);
    std::string back;
    if (character == 0 || !AppendSjisChar(character, back) || back != sjis.substr(i - 1, 2))
      return false;
    text += static_cast<char16_t>(character);
  }
  return true;
}

std::u16string ShownText(std::string_view bytes, SjisDecoder decode) {
  std::u16string text;
  if (WellFormed(bytes) && decode(bytes, text)) return text;
  text.clear();
  for (std::size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    if (IsShownSingle(c))
      length = 1;
    else if (IsSjisLeadByte(c) && i + 1 < bytes.size() &&
             IsTrailByte(static_cast<unsigned char>(bytes[i + 1])))
      length = 2;
    std::u16string character;
    if (length != 0 && decode(bytes.substr(i, length), character)) {
      text += character;
      i += length;
      continue;
    }
    // One mark per byte that is not part of a shown character; an undefined pair is two.
    const std::size_t marks = length == 0 ? 1 : length;
    text.append(marks, kUnshownByte);
    i += marks;
  }
  return text;
}

}  // namespace mirt
