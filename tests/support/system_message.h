// The system's own text for an error code, as a message box that quotes it shows it.
#ifndef MIRT_TESTS_SUPPORT_SYSTEM_MESSAGE_H
#define MIRT_TESTS_SUPPORT_SYSTEM_MESSAGE_H

#include <windows.h>

#include <string>

namespace mirt::test {

inline std::wstring SystemMessage(DWORD code) {
  wchar_t text[512] = {};
  FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                 text, 512, nullptr);
  std::wstring s(text);
  while (!s.empty() && (s.back() == L'\r' || s.back() == L'\n' || s.back() == L' ')) s.pop_back();
  return s;
}

}  // namespace mirt::test

#endif
