// The system's words for a Win32 error code, from FormatMessage, and its number.
#include <windows.h>

#include "engine/base/sjis_encode.h"
#include "engine/base/system_error.h"
#include "engine/base/win32/system_error_text.h"

namespace mirt {

std::wstring SystemErrorText(unsigned long code) {
  wchar_t* buffer = nullptr;
  // With ALLOCATE_BUFFER the system allocates the text and stores its address in buffer, hence the
  // cast; LocalFree releases it. IGNORE_INSERTS leaves marks such as %1 as they are, since no
  // arguments are passed.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text = length != 0 && buffer != nullptr ? std::wstring(buffer, length) : L"";
  if (buffer != nullptr) LocalFree(buffer);
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
    text.pop_back();
  if (text.empty()) text = L"(" + std::to_wstring(code) + L")";
  return text;
}

std::string SystemErrorWords(unsigned long code) {
  const std::wstring number = L"(" + std::to_wstring(code) + L")";
  std::wstring wide = SystemErrorText(code);
  // SystemErrorText returns the bare number when it finds no message, so code 5 ends in " (5)"
  // after its words, while an unknown 99999 stays "(99999)".
  if (wide != number) wide += L" " + number;
  // wchar_t is 16 bits wide on Windows, so the same units can be viewed as UTF-16.
  const std::u16string_view units(reinterpret_cast<const char16_t*>(wide.data()), wide.size());
  std::string sjis;
  for (std::size_t i = 0; i < units.size();) {
    std::size_t count = 1;
    if (!AppendSjisChar(CodePointAt(units, i, &count), sjis)) sjis += '?';
    i += count;
  }
  return sjis;
}

}  // namespace mirt
