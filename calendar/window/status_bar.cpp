// The calendar's status bar window, kept in AppGlobals.
#include "calendar/window/status_bar.h"

#include <commctrl.h>

#include "calendar/base/app_globals.h"
#include "resources/resource_ids.h"

namespace mirt {

HWND CreateStatusBar(HWND window) {
  const DWORD style = Globals().views.style->siz ? 0x50000000u : 0x50000010u;
  HWND statusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", style, 0, 0, 0, 0, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_STATUS_BAR)),
                                   Globals().instance, nullptr);
  Globals().statusBar = statusBar;
  return statusBar;
}

void RecreateStatusBar(HWND window) {
  if (Globals().statusBar) DestroyWindow(Globals().statusBar);
  HWND statusBar = CreateStatusBar(window);
  // A status bar takes its height at its first WM_SIZE: before the sizing rule reads it,
  // or the rule counts a bar of height 0 and the footer loses that much.
  SendMessageW(statusBar, WM_SIZE, 0, 0);
  UpdateWindow(statusBar);
}

int StatusBarHeight() {
  RECT r{};
  if (Globals().statusBar == nullptr || !GetWindowRect(Globals().statusBar, &r)) return 0;
  return r.bottom - r.top;
}

}  // namespace mirt
