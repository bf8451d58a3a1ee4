// The current directory on POSIX systems.
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "engine/base/current_directory.h"

namespace mirt {

std::string CurrentDirectory() {
  for (std::size_t size = 256; size <= 65536; size *= 2) {
    std::vector<char> buffer(size);
    if (getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
    if (errno != ERANGE) break;
  }
  return {};
}

}  // namespace mirt
