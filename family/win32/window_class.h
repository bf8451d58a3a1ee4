// Registering a family window class, and telling a family window by its class name,
// compared exactly (case-sensitive).
#ifndef MIRT_FAMILY_WIN32_WINDOW_CLASS_H
#define MIRT_FAMILY_WIN32_WINDOW_CLASS_H

#include <windows.h>

#include <cstring>

namespace mirt {

// A Unicode class of the module, so titles keep their Japanese on any ANSI code page, with
// the icon `icon` of the module and the arrow cursor. Fails harmlessly when the class
// exists already.
void RegisterFamilyClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, UINT style,
                         const wchar_t* icon);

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
