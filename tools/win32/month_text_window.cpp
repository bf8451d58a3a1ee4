// A plain window that paints a month of Japanese text in the calendar's face: the
// yardstick of the calendar's start-up, repaint and memory in the scenario scripts. Built
// a second time with MIRT_WITH_STATUS_BAR, it also makes a common-controls status window
// as the calendar does, so that the scenario shows what the common controls alone cost.
#include <windows.h>
#ifdef MIRT_WITH_STATUS_BAR
#include <commctrl.h>
#endif

#include "tools/win32/month_text.h"

namespace {

HFONT font = nullptr;

LRESULT CALLBACK MonthTextProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(window, &ps);
      RECT client;
      GetClientRect(window, &client);
      FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
      mirt::tools::PaintMonthText(dc, client, font);
      EndPaint(window, &ps);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  font = mirt::tools::CreateMonthTextFont();
  WNDCLASSW wc{};
  wc.lpfnWndProc = MonthTextProc;
  wc.hInstance = instance;
  wc.lpszClassName = L"MonthText";
  RegisterClassW(&wc);
  HWND window = CreateWindowExW(0, L"MonthText", L"Month", WS_OVERLAPPEDWINDOW, 100, 100, 300,
                                320, nullptr, nullptr, instance, nullptr);
#ifdef MIRT_WITH_STATUS_BAR
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
  InitCommonControlsEx(&controls);
  CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, window,
                  reinterpret_cast<HMENU>(1100), instance, nullptr);
#endif
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
  DeleteObject(font);
  return 0;
}
