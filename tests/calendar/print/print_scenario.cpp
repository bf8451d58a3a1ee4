// Print scenario (not a test: it measures): a month page rendered into an enhanced
// metafile of an A4 page at 300 dpi against a full repaint of the calendar window, taken
// in turns, and, where a printer is installed, how long a twelve-page job takes from
// StartDoc to the spooler's EndDoc. Prints one line each.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "calendar/base/app_globals.h"
#include "calendar/print/print_job.h"
#include "calendar/print/printer.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "drawing/print_page.h"

using namespace mirt;

namespace {

void Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
}

double Now() {
  LARGE_INTEGER frequency, count;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&count);
  return static_cast<double>(count.QuadPart) / frequency.QuadPart;
}

double RepaintSeconds(HWND window, int count) {
  const double start = Now();
  for (int i = 0; i < count; ++i) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  GdiFlush();
  return (Now() - start) / count;
}

double MetafileSeconds(const PrintSource& source, const PageArea& area, int count) {
  HDC screen = GetDC(nullptr);
  const RECT frame{0, 0, MulDiv(area.width, 2540, area.dpiX), MulDiv(area.height, 2540, area.dpiY)};
  const double start = Now();
  for (int i = 0; i < count; ++i) {
    HDC dc = CreateEnhMetaFileW(screen, nullptr, &frame, nullptr);
    DrawPrintPage(dc, source, area, 0);
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
  }
  const double seconds = (Now() - start) / count;
  ReleaseDC(nullptr, screen);
  return seconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n == 0 ? 0.0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main() {
  char base[MAX_PATH];
  GetTempPathA(sizeof base, base);
  const std::string dir = std::string(base) + "mirt-print-scenario-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(dir.c_str(), nullptr);
  std::ofstream(dir + "\\Mirt.ini", std::ios::binary) << "[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\n";
  CopyFileA(MIRT_DATA_DIR "/Holiday.Dat", (dir + "\\Holiday.Dat").c_str(), FALSE);
  const std::string program = dir + "\\Mirt.exe";
  HWND calendar = StartCalendarInstance(Globals(), CalendarWndProc, SW_SHOWNORMAL, program.c_str());
  if (calendar == nullptr) return 1;
  Pump();
  PrintSource source;
  source.views = Globals().views;
  source.shownYear = 2026;
  source.shownMonth = 5;
  const PageArea a4{2479, 3508, 300, 300};
  // Rendered in turns, 20 rounds, so that a change in the machine's speed weighs on both.
  std::vector<double> repaints, pages;
  for (int round = 0; round < 20; ++round) {
    repaints.push_back(RepaintSeconds(calendar, 20));
    pages.push_back(MetafileSeconds(source, a4, 20));
  }
  const double repaint = Median(repaints), page = Median(pages);
  std::printf("full repaint of the calendar: %.3f ms\n", repaint * 1000);
  std::printf("month page into an A4 metafile at 300 dpi: %.3f ms (%.2f x the repaint)\n",
              page * 1000, page / repaint);
  const PrinterContext printer = OpenPrinter();
  if (printer.dc() == nullptr) {
    std::printf("twelve-page job: not measured, no printer is installed\n");
  } else {
    source.choices.range = PrintRange::Months;
    source.choices.months = 12;
    const double start = Now();
    const bool printed = PrintJob(calendar, printer, source);
    std::printf("twelve-page job on %ls to the spooler: %.3f s%s\n", printer.name().c_str(),
                Now() - start, printed ? "" : " (refused)");
  }
  SendMessageW(calendar, WM_CLOSE, 0, 0);
  Pump();
  return 0;
}
