// What identifies one version of a file for a cache of its content: its size and its last
// write time at the platform's finest resolution.
#ifndef MIRT_ENGINE_BASE_FILE_STAMP_H
#define MIRT_ENGINE_BASE_FILE_STAMP_H

#include <cstdint>

namespace mirt {

struct FileStamp {
  bool exists = false;
  std::uint64_t size = 0;
  std::uint64_t time = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file now; `exists` false when it cannot be looked at.
FileStamp FileStampOf(const char* file);

}  // namespace mirt

#endif
