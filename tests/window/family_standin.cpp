// A stand-in for a sibling program in the window tests: a top-level window of the class
// given on the command line that writes "closed" into its log file when told to close.
// Usage: family_standin.exe CLASS LOGFILE
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string logFile;

LRESULT CALLBACK StandinProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    if (std::FILE* f = std::fopen(logFile.c_str(), "ab")) {
      std::fputs("closed\n", f);
      std::fclose(f);
    }
    DestroyWindow(window);
    return 0;
  }
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  logFile = argv[2];
  WNDCLASSA wc{};
  wc.lpfnWndProc = StandinProc;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = argv[1];
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, argv[1], argv[1], WS_OVERLAPPEDWINDOW, 0, 0, 120, 80, nullptr,
                                nullptr, wc.hInstance, nullptr);
  ShowWindow(window, SW_SHOWNOACTIVATE);
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
