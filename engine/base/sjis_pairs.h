// The code page 932 double-byte pairs as constant tables, for the run-time encoder and for
// the words the sources write in UTF-8 and the compiler turns into Shift-JIS.
#ifndef MIRT_ENGINE_BASE_SJIS_PAIRS_H
#define MIRT_ENGINE_BASE_SJIS_PAIRS_H

#include <cstdint>

namespace mirt {

struct SjisPair {
  std::uint16_t codePoint;
  std::uint16_t sjis;
};

// Sorted by code point; one pair per character, the one Windows writes.
inline constexpr SjisPair kSjisPairs[] = {
#include "engine/base/sjis_encode_table.inc"
};

// Characters that are not in the code page but that other systems write where Windows
// writes one of its own (U+301C for U+FF5E, ...): text pasted from them maps to that pair.
// Sorted by code point; reading the pair back gives the Windows character.
inline constexpr SjisPair kSjisVariants[] = {
#include "engine/base/sjis_variant_table.inc"
};

}  // namespace mirt

#endif
