// File replacement on POSIX systems: rename() replaces an existing file atomically. The
// Windows build has its own (win32/file_replace.cpp), because there rename() refuses.
#ifndef _WIN32
#include "holidays/file_replace.h"

#include <cstdio>

namespace mirt {

bool ReplaceFileWithNew(const char* newFile, const char* target) {
  return std::rename(newFile, target) == 0;
}

}  // namespace mirt
#endif
