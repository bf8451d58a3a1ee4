// The current directory on Windows, in the ANSI code page like every path of the family.
#include <windows.h>

#include "engine/base/current_directory.h"

namespace mirt {

std::string CurrentDirectory() {
  const DWORD needed = GetCurrentDirectoryA(0, nullptr);
  if (needed == 0) return {};
  std::string dir(needed, '\0');
  const DWORD got = GetCurrentDirectoryA(needed, dir.data());
  if (got == 0 || got >= needed) return {};
  dir.resize(got);
  return dir;
}

}  // namespace mirt
