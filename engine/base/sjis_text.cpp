// Shift-JIS aware cutting of texts into fixed buffers.
#include "engine/base/sjis_text.h"

#include <cstring>

namespace mirt {

std::size_t SjisPrefixLength(std::string_view text, std::size_t maxBytes) {
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t width = IsSjisLeadByte(static_cast<unsigned char>(text[i])) ? 2 : 1;
    if (i + width > text.size()) width = 1;  // a lone lead byte at the end counts alone
    if (i + width > maxBytes) break;
    i += width;
  }
  return i;
}

int CopyCut(char* out, std::size_t size, std::string_view text) {
  if (out == nullptr || size == 0) return 0;
  std::size_t n = SjisPrefixLength(text, size - 1);
  std::memmove(out, text.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

int AppendCut(char* out, std::size_t size, std::string_view text) {
  if (out == nullptr || size == 0) return 0;
  std::size_t used = strnlen(out, size - 1);
  return static_cast<int>(used) + CopyCut(out + used, size - used, text);
}

std::string ExpandTabs(std::string_view text, std::size_t maxBytes) {
  constexpr int kTabStop = 8;
  std::string out;
  int column = 0;  // modulo 8
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\t') {
      const int spaces = kTabStop - column;
      for (int k = 0; k < spaces && out.size() < maxBytes; ++k) out += ' ';
      if (out.size() >= maxBytes) break;
      column = 0;
      ++i;
    } else if (IsSjisLeadByte(c) && i + 1 < text.size()) {
      if (out.size() + 2 > maxBytes) break;
      out.append(text.substr(i, 2));
      column = (column + 2) % kTabStop;
      i += 2;
    } else {
      if (out.size() + 1 > maxBytes) break;
      out += static_cast<char>(c);
      column = (column + 1) % kTabStop;
      ++i;
    }
  }
  return out;
}

}  // namespace mirt
