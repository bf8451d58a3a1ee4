// Bytes to editor text, every byte accounted for.
#include "schedule/shown_text.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/sjis_pairs.h"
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
  // The table sorted by its Shift-JIS pair, made once.
  static const std::vector<SjisPair> byPair = [] {
    std::vector<SjisPair> pairs(std::begin(kSjisPairs), std::end(kSjisPairs));
    std::sort(pairs.begin(), pairs.end(),
              [](const SjisPair& a, const SjisPair& b) { return a.sjis < b.sjis; });
    return pairs;
  }();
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
    const auto pair = static_cast<std::uint16_t>(c << 8 | static_cast<unsigned char>(sjis[++i]));
    const auto it = std::lower_bound(
        byPair.begin(), byPair.end(), pair,
        [](const SjisPair& p, std::uint16_t v) { return p.sjis < v; });
    if (it == byPair.end() || it->sjis != pair) return false;
    text += static_cast<char16_t>(it->codePoint);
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
