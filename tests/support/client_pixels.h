// The client area of a window as painted now, read back through a DIB section: what the
// window tests compare their colours with.
#ifndef MIRT_TESTS_SUPPORT_CLIENT_PIXELS_H
#define MIRT_TESTS_SUPPORT_CLIENT_PIXELS_H

#include <windows.h>

#include <cstdint>
#include <vector>

namespace mirt::test {

struct ClientPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
  // CLR_INVALID outside the client area.
  COLORREF At(int x, int y) const;
};

ClientPixels CaptureClientPixels(HWND window);

}  // namespace mirt::test

#endif
