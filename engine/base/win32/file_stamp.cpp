// File stamps from the file's attributes, to 100 ns.
#include <windows.h>

#include "engine/base/file_stamp.h"

namespace mirt {

// Takes size and last write time from one attribute query; a null name or a failed query gives a
// default FileStamp.
FileStamp FileStampOf(const char* file) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (file == nullptr || !GetFileAttributesExA(file, GetFileExInfoStandard, &data)) return {};
  FileStamp stamp;
  stamp.exists = true;
  // The high half is widened first, since shifting a 32-bit value by 32 is undefined.
  stamp.size = (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
  stamp.time = (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
               data.ftLastWriteTime.dwLowDateTime;
  return stamp;
}

}  // namespace mirt
