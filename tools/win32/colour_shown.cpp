// Starts the calendar and the customiser, types a background colour on the colour page
// and measures the time until the calendar's window on the screen shows it; cancels the
// customiser, closes the calendar and prints the milliseconds.
// Usage: colour_shown.exe MIRT.exe MIRTCUST.EXE
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <string>

#include "customiser/control_ids.h"
#include "family/win32/family_messages.h"
#include "tools/win32/painted_window.h"

namespace {

PROCESS_INFORMATION Start(const std::string& program, const std::string& arguments) {
  std::string line = "\"" + program + "\"" + (arguments.empty() ? "" : " " + arguments);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi);
  return pi;
}

HWND WaitPainted(const char* windowClass, DWORD pid) {
  for (int i = 0; i < 20000; ++i) {
    HWND w = mirt::tools::VisibleWindowOf(windowClass, pid);
    if (w && mirt::tools::HasPainted(w)) return w;
    Sleep(1);
  }
  return nullptr;
}

// Whether the screen shows the colour anywhere in the window's client area (every fourth
// pixel looked at).
bool Shows(HWND window, COLORREF colour) {
  RECT client;
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  HDC screen = GetDC(nullptr);
  bool found = false;
  for (int y = 0; y < client.bottom && !found; y += 4)
    for (int x = 0; x < client.right && !found; x += 4)
      found = GetPixel(screen, origin.x + x, origin.y + y) == colour;
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: colour_shown MIRT.exe MIRTCUST.EXE\n");
    return 2;
  }
  PROCESS_INFORMATION calendar = Start(argv[1], "");
  HWND window = WaitPainted(mirt::kCalendarClass, calendar.dwProcessId);
  PROCESS_INFORMATION customiser = Start(argv[2], "0");
  HWND sheet = WaitPainted("#32770", customiser.dwProcessId);
  if (window == nullptr || sheet == nullptr) return 1;
  SetWindowPos(sheet, nullptr, 640, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageW(sheet, PSM_SETCURSEL, mirt::PAGE_COLORS, 0);
  HWND page = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
  HWND item = GetDlgItem(page, mirt::IDC_COLOR_ITEM);
  SendMessageW(item, CB_SETCURSEL, 4, 0);  // days without a schedule
  SendMessageW(page, WM_COMMAND, MAKEWPARAM(mirt::IDC_COLOR_ITEM, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(item));
  const COLORREF colour = RGB(0x12, 0x34, 0x56);
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  SendMessageW(GetDlgItem(page, mirt::IDC_COLOR_BACK), WM_SETTEXT, 0,
               reinterpret_cast<LPARAM>(L"#123456"));
  bool shown = false;
  for (int i = 0; i < 5000 && !(shown = Shows(window, colour)); ++i) Sleep(1);
  QueryPerformanceCounter(&now);
  PostMessageW(sheet, PSM_PRESSBUTTON, PSBTN_CANCEL, 0);
  WaitForSingleObject(customiser.hProcess, 10000);
  PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(calendar.hProcess, 30000);
  if (!shown) return 1;
  std::printf("%.1f\n", 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                            static_cast<double>(frequency.QuadPart));
  return 0;
}
