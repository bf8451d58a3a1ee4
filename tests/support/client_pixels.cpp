// The client area of a window read back through a DIB section.
#include "tests/support/client_pixels.h"

namespace mirt::test {

// Copies what a window shows in its client area into memory and looks up single pixels there.
// CaptureClientPixels blits the window into a 32-bit DIB section and keeps the values as
// 0x00RRGGBB; At turns one into a COLORREF, so 0x00112233 becomes RGB(0x11, 0x22, 0x33).
COLORREF ClientPixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return CLR_INVALID;
  const std::uint32_t p = pixels[static_cast<std::size_t>(y) * width + x];
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

ClientPixels CaptureClientPixels(HWND window) {
  ClientPixels shot;
  RECT client;
  GetClientRect(window, &client);
  shot.width = client.right;
  shot.height = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = shot.width;
  info.bmiHeader.biHeight = -shot.height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = GetDC(window);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP dib = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, shot.width, shot.height, screen, 0, 0, SRCCOPY);
  // GDI may batch its calls, so the blit has to be finished before the bits are read directly.
  GdiFlush();
  if (bits != nullptr) {
    const auto* p = static_cast<const std::uint32_t*>(bits);
    // Copied out because the bits go away with the bitmap. Rows of 32-bit pixels have no padding.
    shot.pixels.assign(p, p + static_cast<std::size_t>(shot.width) * shot.height);
    for (std::uint32_t& px : shot.pixels) px &= 0xFFFFFF;
  }
  SelectObject(memory, old);
  DeleteObject(dib);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return shot;
}

}  // namespace mirt::test
