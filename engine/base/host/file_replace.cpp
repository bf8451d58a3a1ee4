// File replacement on POSIX systems: rename() replaces an existing file atomically.
#include "engine/base/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <string>

namespace mirt {

bool ReplaceFileWithNew(const char* newFile, const char* target) {
  return std::rename(newFile, target) == 0;
}

unsigned long WriteFileReplacing(const char* target, std::string_view bytes) {
  const std::string fresh = std::string(target) + ".new";
  std::FILE* file = std::fopen(fresh.c_str(), "wb");
  if (file == nullptr) return static_cast<unsigned long>(errno);
  int error = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
    error = errno != 0 ? errno : EIO;
  if (std::fclose(file) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  if (error == 0 && !ReplaceFileWithNew(fresh.c_str(), target)) error = errno != 0 ? errno : EIO;
  if (error != 0) std::remove(fresh.c_str());
  return static_cast<unsigned long>(error);
}

unsigned long RemoveFile(const char* target) {
  if (std::remove(target) == 0 || errno == ENOENT) return 0;
  return static_cast<unsigned long>(errno);
}

}  // namespace mirt
