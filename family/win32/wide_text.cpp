// Conversions between code page 932 and UTF-16.
#include "family/win32/wide_text.h"

#include <windows.h>

namespace mirt {

std::wstring WideFromSjis(std::string_view sjis) {
  if (sjis.empty()) return {};
  int n = MultiByteToWideChar(932, 0, sjis.data(), static_cast<int>(sjis.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(932, 0, sjis.data(), static_cast<int>(sjis.size()), wide.data(), n);
  return wide;
}

std::string SjisFromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  int n = WideCharToMultiByte(932, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                              nullptr, nullptr);
  std::string sjis(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(932, 0, wide.data(), static_cast<int>(wide.size()), sjis.data(), n,
                      nullptr, nullptr);
  return sjis;
}

}  // namespace mirt
