// Paint scenario: 1,000 full repaints of the calendar's month view against 1,000 repaints
// each, taken in turns, of a window of the same size that paints a month of Japanese text
// (42 day numbers and 42 rokuyou with TextOutW in the calendar's face) and of one that only
// fills 42 rectangles with one brush, and the process's GDI objects after the first paint
// and after 10,000 more. Prints one line each.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/base/app_globals.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "tools/win32/month_text.h"

using namespace mirt;

namespace {

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

void Repaint(HWND window) { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW); }

double RepaintSeconds(HWND window, int count) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 0; i < count; ++i) Repaint(window);
  GdiFlush();
  QueryPerformanceCounter(&end);
  return static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart;
}

LRESULT CALLBACK FillWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  HBRUSH brush = CreateSolidBrush(RGB(255, 255, 255));
  HGDIOBJ oldBrush = SelectObject(dc, brush);
  HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
  const AppGlobals& g = Globals();
  for (int c = 0; c < 7; ++c)
    for (int r = 0; r < 6; ++r) {
      const int x = c * g.cellWidth, y = 42 + r * g.cellHeight;
      Rectangle(dc, x, y, x + g.cellWidth + 1, y + g.cellHeight + 1);
    }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(brush);
  EndPaint(window, &ps);
  return 0;
}

HFONT monthTextFont = nullptr;

LRESULT CALLBACK MonthTextWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProcW(window, message, wParam, lParam);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT client;
  GetClientRect(window, &client);
  FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  tools::PaintMonthText(dc, client, monthTextFont);
  EndPaint(window, &ps);
  return 0;
}

// A window of the same size as `like` painted by the procedure, `place` widths to its
// right, so that no window of the scenario covers another.
HWND CreateWindowLike(HWND like, WNDPROC procedure, const wchar_t* className, int place) {
  WNDCLASSW wc{};
  wc.lpfnWndProc = procedure;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = className;
  RegisterClassW(&wc);
  RECT r;
  GetWindowRect(like, &r);
  const int width = r.right - r.left;
  return CreateWindowW(className, className, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                       r.left + place * (width + 8), r.top, width, r.bottom - r.top, nullptr,
                       nullptr, wc.hInstance, nullptr);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The process's GDI objects: the system's count where it gives one; otherwise (Wine
// answers 0) the live entries of the handle table, probed by index.
DWORD GdiObjectCount(const char** how) {
  const DWORD system = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
  *how = "system count";
  if (system != 0) return system;
  *how = "handle-table probe";
  DWORD live = 0;
  for (UINT_PTR index = 1; index < 0x10000; ++index)
    live += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) != 0;
  return live;
}

}  // namespace

int main() {
  char base[MAX_PATH];
  GetTempPathA(sizeof base, base);
  const std::string dir = std::string(base) + "mirt-scenario-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dir.c_str(), nullptr);
  std::ofstream(dir + "\\Mirt.ini", std::ios::binary)
      << "[style]\r\nhdt=22\r\nhwk=20\r\nhbt=16\r\n[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\n";
  CopyFileA(MIRT_DATA_DIR "/Holiday.Dat", (dir + "\\Holiday.Dat").c_str(), FALSE);
  const std::string program = dir + "\\Mirt.exe";
  HWND calendar = StartCalendarInstance(Globals(), CalendarWndProc, SW_SHOWNORMAL, program.c_str());
  if (calendar == nullptr) return 1;
  Pump();

  Repaint(calendar);
  const char* how = "";
  const DWORD gdiFirst = GdiObjectCount(&how);
  RepaintSeconds(calendar, 10000);
  const DWORD gdiAfter = GdiObjectCount(&how);
  // The three windows are repainted in turn, 50 repaints each in 20 rounds, so that a
  // change in the machine's speed during the run weighs on all three alike.
  monthTextFont = tools::CreateMonthTextFont();
  HWND text = CreateWindowLike(calendar, MonthTextWindowProc, L"MirtMonthTextScenario", 1);
  HWND fill = CreateWindowLike(calendar, FillWindowProc, L"MirtFillScenario", 2);
  Pump();
  double month = 0, monthText = 0, rectangles = 0;
  std::vector<double> toText, toRectangles;
  for (int round = 0; round < 20; ++round) {
    const double m = RepaintSeconds(calendar, 50);
    const double t = RepaintSeconds(text, 50);
    const double f = RepaintSeconds(fill, 50);
    month += m, monthText += t, rectangles += f;
    toText.push_back(t > 0 ? m / t : 0.0);
    toRectangles.push_back(f > 0 ? m / f : 0.0);
  }
  DestroyWindow(text);
  DestroyWindow(fill);
  DeleteObject(monthTextFont);

  std::printf("month view: 1000 repaints in %.3f s (%.3f ms each)\n", month, month);
  std::printf("month of Japanese text: 1000 repaints in %.3f s (%.3f ms each)\n", monthText,
              monthText);
  std::printf("42 rectangles: 1000 repaints in %.3f s (%.3f ms each)\n", rectangles, rectangles);
  std::printf("ratio to the month of text: %.2f, to the 42 rectangles: %.2f (round medians)\n",
              Median(toText), Median(toRectangles));
  std::printf("GDI objects (%s) after the first paint: %lu, after 10000 more: %lu\n", how, gdiFirst,
              gdiAfter);
  SendMessageW(calendar, WM_CLOSE, 0, 0);
  return gdiAfter <= gdiFirst ? 0 : 3;
}
