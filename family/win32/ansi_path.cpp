// The program's own path in the ANSI code page, and the folder of a path.
#include "family/win32/ansi_path.h"

#include <vector>

namespace mirt {

AnsiPath ModulePathInAnsi(HMODULE module) {
  std::vector<wchar_t> buffer(32768);
  const DWORD length =
      GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
  // A length equal to the buffer size means the name was cut. The 1024 filler bytes cannot fit a
  // 260-byte slot, so ComposePaths refuses this result as too long.
  if (length == 0 || length >= buffer.size()) {
    AnsiPath tooLong;
    tooLong.usable = true;
    tooLong.ansi.assign(1024, 'x');
    return tooLong;
  }
  return AnsiPathOf(std::wstring(buffer.data(), length));
}

std::wstring FolderOf(const std::wstring& file) {
  // Accepts both separators; a name without one comes back whole.
  const std::size_t cut = file.find_last_of(L"\\/");
  return cut == std::wstring::npos ? file : file.substr(0, cut);
}

}  // namespace mirt
