// Conversions between code page 932 (and UTF-8) and UTF-16 through the engine's one table, so that the
// screen shows what mirtcal prints and what the editors store, on a system of any code page.
#include "family/win32/wide_text.h"

#include <windows.h>

#include "engine/base/sjis_decode.h"
#include "engine/base/sjis_encode.h"

namespace mirt {

std::wstring WideFromSjis(std::string_view sjis) {
  std::wstring wide;
  wide.reserve(sjis.size());
  for (std::size_t i = 0; i < sjis.size();) {
    std::size_t bytes = 1;
    wide += static_cast<wchar_t>(SjisCharAt(sjis, i, &bytes));
    i += bytes;
  }
  return wide;
}

std::string SjisFromWide(std::wstring_view wide) {
  std::string sjis;
  sjis.reserve(wide.size() * 2);
  const std::u16string_view units(reinterpret_cast<const char16_t*>(wide.data()), wide.size());
  for (std::size_t i = 0; i < units.size();) {
    std::size_t count = 1;
    const char32_t c = CodePointAt(units, i, &count);
    if (!AppendSjisChar(c, sjis)) {
      // A character the code page lacks (or a control) goes as Windows writes it: a control
      // as itself, a letter by its best fit, anything else as '?'.
      char bytes[8];
      const int n = WideCharToMultiByte(932, 0, wide.data() + i, static_cast<int>(count), bytes,
                                        sizeof bytes, nullptr, nullptr);
      if (n > 0) sjis.append(bytes, static_cast<std::size_t>(n));
    }
    i += count;
  }
  return sjis;
}

std::wstring WideFromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  const int length = static_cast<int>(utf8.size());
  const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
  if (size <= 0) return {};
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, wide.data(), size);
  return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int length = static_cast<int>(wide.size());
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

}  // namespace mirt
