// Waits until a window of the given class has painted, saves its screen image as a 24-bit
// BMP and, with --close, closes it and waits for its process to end.
// Usage: window_shot.exe CLASS OUT.bmp [--close] ; exit 0 on success, 1 when no window
// painted within 60 seconds.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "tools/win32/painted_window.h"

namespace {

bool SaveBmp(HWND window, const char* path) {
  RECT r;
  GetWindowRect(window, &r);
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, h, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  const DWORD stride = ((w * 3 + 3) / 4) * 4;
  const DWORD size = stride * h;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + size;
  bool ok = false;
  if (std::FILE* f = std::fopen(path, "wb")) {
    ok = std::fwrite(&file, sizeof file, 1, f) == 1 &&
         std::fwrite(&info.bmiHeader, sizeof info.bmiHeader, 1, f) == 1 &&
         std::fwrite(bits, size, 1, f) == 1;
    std::fclose(f);
  }
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: window_shot CLASS OUT.bmp [--close]\n");
    return 2;
  }
  const bool close = argc > 3 && std::strcmp(argv[3], "--close") == 0;
  HWND window = nullptr;
  for (int i = 0; i < 1200; ++i) {
    window = mirt::tools::VisibleWindowOf(argv[1], 0);
    if (window && mirt::tools::HasPainted(window)) break;
    window = nullptr;
    Sleep(50);
  }
  if (window == nullptr) return 1;
  Sleep(300);  // let the status bar and the frame settle
  const bool saved = SaveBmp(window, argv[2]);
  if (close) {
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    PostMessageA(window, WM_CLOSE, 0, 0);
    if (process) {
      WaitForSingleObject(process, 30000);
      CloseHandle(process);
    }
  }
  return saved ? 0 : 1;
}
