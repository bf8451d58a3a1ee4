// Telling a family window by its class name, compared exactly (case-sensitive).
#ifndef MIRT_FAMILY_WIN32_WINDOW_CLASS_H
#define MIRT_FAMILY_WIN32_WINDOW_CLASS_H

#include <windows.h>

#include <cstring>

namespace mirt {

// The class name of a window, read into an 80-byte buffer.
struct WindowClassName {
  explicit WindowClassName(HWND window) {
    if (GetClassNameA(window, text, sizeof text) == 0) text[0] = '\0';
  }
  bool Is(const char* name) const { return std::strcmp(text, name) == 0; }
  char text[80];
};

}  // namespace mirt

#endif
