// Posts a message to the visible top-level window of a class, waiting up to 30 seconds for
// it: how the screenshot script opens a window's menus' commands from outside.
// Usage: post_message.exe CLASS MESSAGE WPARAM ; exit 0 when posted, 1 when no window came.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "tools/win32/painted_window.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: post_message CLASS MESSAGE WPARAM\n");
    return 2;
  }
  const UINT message = static_cast<UINT>(std::strtoul(argv[2], nullptr, 0));
  const WPARAM wParam = static_cast<WPARAM>(std::strtoul(argv[3], nullptr, 0));
  for (int waited = 0; waited < 3000; ++waited) {
    if (HWND window = mirt::tools::VisibleWindowOf(argv[1], 0)) {
      return PostMessageA(window, message, wParam, 0) ? 0 : 1;
    }
    Sleep(10);
  }
  std::fprintf(stderr, "post_message: no visible window of class %s\n", argv[1]);
  return 1;
}
