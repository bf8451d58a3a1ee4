// File replacement on POSIX systems: rename() replaces an existing file atomically.
#include "engine/base/file_replace.h"

#include <cstdio>

namespace mirt {

bool ReplaceFileWithNew(const char* newFile, const char* target) {
  return std::rename(newFile, target) == 0;
}

}  // namespace mirt
