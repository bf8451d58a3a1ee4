// The editors' conversion of file bytes for the screen.
#include "editors/common/shown_wide.h"

#include <windows.h>

#include "schedule/shown_text.h"

namespace mirt::editors {

// Strict code page 932 decoding for ShownText, and unit-by-unit copies between wide and UTF-16
// strings, which lose nothing because wchar_t is 16 bits on Windows. The decoder appends to its
// output and leaves it untouched on failure.
bool SystemSjisDecoder(std::string_view sjis, std::u16string& text) {
  if (sjis.empty()) return true;
  const int size = static_cast<int>(sjis.size());
  // The flag makes an invalid byte fail the call instead of being replaced silently.
  const int units = MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, sjis.data(), size, nullptr, 0);
  if (units <= 0) return false;
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, sjis.data(), size, wide.data(), units);
  text.append(wide.begin(), wide.end());
  return true;
}

std::wstring ShownWide(std::string_view sjis) { return WideOf(ShownText(sjis, SystemSjisDecoder)); }

std::wstring WideOf(const std::u16string& text) { return std::wstring(text.begin(), text.end()); }

std::u16string U16Of(const std::wstring& text) { return std::u16string(text.begin(), text.end()); }

}  // namespace mirt::editors
