// The portable code page 932 table against the system's own: every pair read by
// MultiByteToWideChar and every character written by WideCharToMultiByte without best fit
// must come out as the table gives them.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/base/sjis_decode.h"
#include "engine/base/sjis_encode.h"
#include "engine/base/sjis_pairs.h"

namespace mirt {
namespace {

TEST(SjisSystem, EveryPairReadsAsTheSystemReadsIt) {
  for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
    if (lead == 0xA0) lead = 0xE0;
    for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
      const char bytes[2] = {static_cast<char>(lead), static_cast<char>(trail)};
      wchar_t wide[4] = {};
      const int n = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, bytes, 2, wide, 4);
      const char32_t system = n == 1 ? wide[0] : 0;
      EXPECT_EQ(CharOfSjisPair(lead, trail), system) << std::hex << (lead << 8 | trail);
    }
  }
}

bool IsVariant(char32_t c) {
  return std::any_of(std::begin(kSjisVariants), std::end(kSjisVariants),
                     [c](const SjisPair& p) { return p.codePoint == c; });
}

TEST(SjisSystem, EveryCharacterWritesAsTheSystemWritesIt) {
  int variants = 0;
  for (char32_t c = 0x20; c <= 0xFFFF; ++c) {
    if (c == 0x7F || (c >= 0xD800 && c < 0xE000)) continue;  // a control; surrogates
    const wchar_t wide = static_cast<wchar_t>(c);
    char bytes[4] = {};
    BOOL usedDefault = FALSE;
    const int n = WideCharToMultiByte(932, WC_NO_BEST_FIT_CHARS, &wide, 1, bytes, sizeof bytes,
                                      nullptr, &usedDefault);
    std::string system = n > 0 && !usedDefault ? std::string(bytes, n) : std::string();
    // Windows' private-use stand-ins for the bytes 0x80, 0xA0 and 0xFD..0xFF, which are
    // no characters in a file.
    if (c == 0x80 || (c >= 0xF8F0 && c <= 0xF8F3)) system.clear();
    std::string ours;
    const bool written = AppendSjisChar(c, ours);
    if (IsVariant(c)) {
      ++variants;
      EXPECT_TRUE(written) << std::hex << static_cast<unsigned>(c);
      EXPECT_TRUE(system.empty()) << std::hex << static_cast<unsigned>(c);
      continue;
    }
    EXPECT_EQ(ours, system) << std::hex << static_cast<unsigned>(c);
    EXPECT_EQ(written, !system.empty()) << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(variants, static_cast<int>(std::size(kSjisVariants)));
}

}  // namespace
}  // namespace mirt
