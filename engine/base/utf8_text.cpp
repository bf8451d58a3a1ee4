// Code page 932 to UTF-8 through the engine's decoding table.
#include "engine/base/utf8_text.h"

#include "engine/base/sjis_decode.h"
#include "engine/base/sjis_text.h"

namespace mirt {

namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf8FromSjis(std::string_view sjis) {
  int ignored = 0;
  return Utf8FromSjis(sjis, ignored);
}

std::string Utf8FromSjis(std::string_view sjis, int& replaced) {
  std::string out;
  out.reserve(sjis.size() * 3 / 2);
  for (std::size_t i = 0; i < sjis.size();) {
    std::size_t bytes = 1;
    const char32_t c = SjisCharAt(sjis, i, &bytes);
    if (c == kNotSjis) ++replaced;
    AppendUtf8(out, c);
    i += bytes;
  }
  return out;
}

int DisplayWidth(std::string_view sjis) {
  int width = 0;
  for (std::size_t i = 0; i < sjis.size(); ++i) {
    if (IsSjisLeadByte(static_cast<unsigned char>(sjis[i])) && i + 1 < sjis.size()) {
      width += 2;
      ++i;
    } else {
      width += 1;
    }
  }
  return width;
}

}  // namespace mirt
