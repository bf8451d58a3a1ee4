// Whole-file reads on the host through stdio.
#include <cerrno>
#include <cstdio>

#include "engine/base/file_read.h"

namespace mirt {

// Reads binary chunks until fread returns nothing and gathers any failure in one errno value, so
// that a single exit drops partial bytes and reports the code.
bool ReadWholeFile(const char* path, std::string& bytes, unsigned long* error) {
  bytes.clear();
  int failure = 0;
  std::FILE* file = path != nullptr ? std::fopen(path, "rb") : nullptr;
  if (file == nullptr) {
    failure = path == nullptr ? EINVAL : errno;
  } else {
    char chunk[16384];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.append(chunk, got);
    // A zero from fread means the end or an error; ferror tells which, and errno is taken before
    // fclose can change it.
    if (std::ferror(file) != 0) failure = errno != 0 ? errno : EIO;
    std::fclose(file);
  }
  if (failure == 0) return true;
  bytes.clear();
  if (error != nullptr) *error = static_cast<unsigned long>(failure);
  return false;
}

bool IsMissingFileError(unsigned long error) { return error == ENOENT || error == ENOTDIR; }

bool IsPassingFileError(unsigned long) { return false; }

}  // namespace mirt
