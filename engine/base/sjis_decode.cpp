// Code page 932 decoding from the generated pair table.
#include "engine/base/sjis_decode.h"

#include <cstdint>

#include "engine/base/sjis_text.h"

namespace mirt {

namespace {

// Turns code page 932 bytes into characters through a table with a row per lead byte and a column
// per trail byte. SjisCharAt settles single bytes itself and passes pairs to CharOfSjisPair, whose
// 0 it turns into kNotSjis.
constexpr int kLeadCount = 0x9F - 0x81 + 1 + 0xFC - 0xE0 + 1;
constexpr int kTrailCount = 0xFC - 0x40 + 1;

const std::uint16_t kSjisDecode[kLeadCount][kTrailCount] = {
#include "engine/base/sjis_decode_table.inc"
};

int LeadRow(unsigned char lead) {
  if (lead >= 0x81 && lead <= 0x9F) return lead - 0x81;
  // The second lead range follows the first without a gap: 0xE0 gives row 31 and 0xFC row 59.
  if (lead >= 0xE0 && lead <= 0xFC) return lead - 0xE0 + (0x9F - 0x81 + 1);
  return -1;
}

}  // namespace

char32_t CharOfSjisPair(unsigned char lead, unsigned char trail) {
  const int row = LeadRow(lead);
  if (row < 0 || trail < 0x40 || trail > 0xFC) return 0;
  return kSjisDecode[row][trail - 0x40];
}

char32_t SjisCharAt(std::string_view sjis, std::size_t i, std::size_t* bytes) {
  const auto b = static_cast<unsigned char>(sjis[i]);
  *bytes = 1;
  if (b < 0x80) return b;
  if (b >= 0xA1 && b <= 0xDF) return 0xFF61 + (b - 0xA1);  // half-width katakana
  // A lead byte that ends the text has no trail to read.
  if (!IsSjisLeadByte(b) || i + 1 >= sjis.size()) return kNotSjis;
  const char32_t c = CharOfSjisPair(b, static_cast<unsigned char>(sjis[i + 1]));
  if (c == 0) return kNotSjis;
  *bytes = 2;
  return c;
}

}  // namespace mirt
