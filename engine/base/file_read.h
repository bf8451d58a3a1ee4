// Reading a whole file into memory, byte for byte: the family's one way of taking in a
// file whole. Each platform provides its own implementation (the wide-path form for
// Windows is in win32/wide_file_read.h).
#ifndef MIRT_ENGINE_BASE_FILE_READ_H
#define MIRT_ENGINE_BASE_FILE_READ_H

#include <string>

namespace mirt {

// The whole content of path into bytes. False (bytes empty) when the file cannot be
// opened or read; *error, when given, then holds the system's error code (GetLastError on
// Windows, errno elsewhere).
bool ReadWholeFile(const char* path, std::string& bytes, unsigned long* error = nullptr);
inline bool ReadWholeFile(const std::string& path, std::string& bytes,
                          unsigned long* error = nullptr) {
  return ReadWholeFile(path.c_str(), bytes, error);
}

// Whether a read's error code says the file, or a folder on its way, does not exist.
bool IsMissingFileError(unsigned long error);
// Whether it says another program holds the file for a moment (worth trying again).
bool IsPassingFileError(unsigned long error);

}  // namespace mirt

#endif
