// File stamps from stat, to the nanosecond.
#include "engine/base/file_stamp.h"

#include <sys/stat.h>

namespace mirt {

FileStamp FileStampOf(const char* file) {
  struct stat info {};
  if (file == nullptr || stat(file, &info) != 0) return {};
  FileStamp stamp;
  stamp.exists = true;
  stamp.size = static_cast<std::uint64_t>(info.st_size);
  // Seconds and nanoseconds form one count, 2 s and 5 ns giving 2000000005, so that two writes
  // within the same second can still differ.
  stamp.time = static_cast<std::uint64_t>(info.st_mtim.tv_sec) * 1000000000u +
               static_cast<std::uint64_t>(info.st_mtim.tv_nsec);
  return stamp;
}

}  // namespace mirt
