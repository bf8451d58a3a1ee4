// The current directory on Windows, in the ANSI code page like every path of the family:
// its short form where the code page cannot write the long one.
#include <windows.h>

#include <string>

#include "engine/base/current_directory.h"
#include "engine/base/win32/ansi_path.h"

namespace mirt {

std::string CurrentDirectory() {
  const DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return {};
  std::wstring dir(needed, L'\0');
  const DWORD got = GetCurrentDirectoryW(needed, dir.data());
  if (got == 0 || got >= needed) return {};
  dir.resize(got);
  const AnsiPath path = AnsiPathOf(dir);
  return path.usable ? path.ansi : std::string();
}

}  // namespace mirt
