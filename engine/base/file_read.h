// Reading a whole file into memory, byte for byte: the family's one way of taking in a
// settings or data file whole. Each platform provides its own implementation.
#ifndef MIRT_ENGINE_BASE_FILE_READ_H
#define MIRT_ENGINE_BASE_FILE_READ_H

#include <string>

namespace mirt {

// The whole content of path into bytes. False (bytes empty) when the file cannot be
// opened or read.
bool ReadWholeFile(const char* path, std::string& bytes);

}  // namespace mirt

#endif
