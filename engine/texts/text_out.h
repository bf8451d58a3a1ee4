// Hands a built text to a caller's fixed buffer: cut at a Shift-JIS character boundary,
// NUL-terminated, nothing written for a null buffer or a size below 1.
#ifndef MIRT_ENGINE_TEXTS_TEXT_OUT_H
#define MIRT_ENGINE_TEXTS_TEXT_OUT_H

#include <string_view>

#include "engine/base/sjis_text.h"

namespace mirt::texts {

inline int WriteText(char* out, int size, std::string_view text) {
  if (out == nullptr || size < 1) return 0;
  return CopyCut(out, static_cast<std::size_t>(size), text);
}

}  // namespace mirt::texts

#endif
