// The C library's words for an errno value, and its number.
#include "engine/base/system_error.h"

#include <cstring>

namespace mirt {

std::string SystemErrorWords(unsigned long code) {
  const char* words = std::strerror(static_cast<int>(code));
  if (words == nullptr || *words == '\0') return "(" + std::to_string(code) + ")";
  return std::string(words) + " (" + std::to_string(code) + ")";
}

}  // namespace mirt
