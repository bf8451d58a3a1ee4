// Paths in the ANSI code page, long or short.
#include "engine/base/win32/ansi_path.h"

#include <windows.h>

#include <vector>

namespace mirt {

bool AnsiFromWide(std::wstring_view wide, std::string& ansi) {
  if (wide.empty()) {
    ansi.clear();
    return true;
  }
  const int length = static_cast<int>(wide.size());
  BOOL lossy = FALSE;
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr,
                                       0, nullptr, &lossy);
  if (size <= 0 || lossy) return false;
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), length, out.data(), size,
                      nullptr, &lossy);
  // The way back must give the same text: no character became another one.
  if (lossy || WideFromAnsi(out) != wide) return false;
  ansi = std::move(out);
  return true;
}

std::wstring WideFromAnsi(std::string_view ansi) {
  if (ansi.empty()) return {};
  const int length = static_cast<int>(ansi.size());
  const int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, nullptr, 0);
  if (size <= 0) return {};
  std::wstring out(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.data(), length, out.data(), size);
  return out;
}

std::wstring SystemShortPath(const std::wstring& path) {
  const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (needed == 0) return {};
  std::vector<wchar_t> buffer(needed);
  const DWORD got = GetShortPathNameW(path.c_str(), buffer.data(), needed);
  if (got == 0 || got >= needed) return {};
  return std::wstring(buffer.data(), got);
}

AnsiPath AnsiPathOf(const std::wstring& wide, ShortPathFunction shortPath) {
  AnsiPath path;
  path.wide = wide;
  if (AnsiFromWide(wide, path.ansi)) {
    path.usable = true;
    return path;
  }
  const std::wstring shorter = shortPath != nullptr ? shortPath(wide) : std::wstring();
  path.usable = !shorter.empty() && AnsiFromWide(shorter, path.ansi);
  return path;
}

AnsiPath AnsiPathForWriting(const std::wstring& wide, ShortPathFunction shortPath) {
  AnsiPath path = AnsiPathOf(wide, shortPath);
  if (path.usable) return path;
  const std::size_t cut = wide.find_last_of(L"\\/");
  if (cut == std::wstring::npos || shortPath == nullptr) return path;
  const std::wstring folder = shortPath(wide.substr(0, cut));
  path.usable = !folder.empty() && AnsiFromWide(folder + wide.substr(cut), path.ansi);
  return path;
}

}  // namespace mirt
