// File names as the family composes them: a directory, the platform's separator and a
// name. Windows uses the backslash; the host tools read the same files with '/'.
#ifndef MIRT_ENGINE_BASE_PATHS_H
#define MIRT_ENGINE_BASE_PATHS_H

#include <cstdio>
#include <string>
#include <string_view>

namespace mirt {

#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

inline std::string JoinPath(std::string_view dir, std::string_view name) {
  std::string path(dir);
  path += kPathSeparator;
  path += name;
  return path;
}

// Whether the file can be opened for reading.
inline bool FileExists(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::fclose(file);
  return true;
}

}  // namespace mirt

#endif
