// The smallest program that opens one window and paints it: the yardstick of the
// calendar's start-up time.
#include <windows.h>

namespace {

LRESULT CALLBACK MinimalProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // The window class has no background brush, so this handler fills the area itself. BeginPaint
    // also validates the update region; without it the system would keep sending WM_PAINT.
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      FillRect(dc, &ps.rcPaint, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      EndPaint(window, &ps);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSA wc{};
  wc.lpfnWndProc = MinimalProc;
  wc.hInstance = instance;
  wc.lpszClassName = "MinimalWindow";
  RegisterClassA(&wc);
  HWND window = CreateWindowExA(0, "MinimalWindow", "Minimal", WS_OVERLAPPEDWINDOW, 100, 100, 300,
                                320, nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);
  // Sends WM_PAINT straight to MinimalProc, so the first paint is done before the message loop
  // starts.
  UpdateWindow(window);
  // The test for > 0 ends the loop on WM_QUIT (0) and on an error (-1).
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) DispatchMessageA(&msg);
  return 0;
}
