// Scenario: the cost of 1,000 Right-arrow steps inside months against 1,000 Page Down
// steps in the calendar window, each step with the paint it asks for. Run it with
// step_scenario.sh; it prints microseconds per step.
#include <windows.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "engine/mirtcore.h"
#include "schedule/day_marks.h"

using namespace mirt;

namespace {

// The sample data directory under Wine's drive Z:, so the month steps read real files.
std::string WinePath(std::string unixPath) {
  for (char& c : unixPath)
    if (c == '/') c = '\\';
  return "Z:" + unixPath;
}

std::string WriteFixture() {
  char base[MAX_PATH];
  GetTempPathA(sizeof base, base);
  const std::string dir = std::string(base) + "mirt-step-scenario";
  CreateDirectoryA(dir.c_str(), nullptr);
  const std::string sample = WinePath(MIRT_DATA_DIR "/sample");
  std::ofstream(dir + "\\Mirt.ini", std::ios::binary)
      << "[style]\r\nsiz=1\r\n[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\n[dir]\r\nschpath=" << sample
      << "\r\nbirpath=" << sample << "\\birthdays\r\n";
  CopyFileA(MIRT_DATA_DIR "/Holiday.Dat", (dir + "\\Holiday.Dat").c_str(), FALSE);
  return dir + "\\Mirt.exe";
}

void Select(HWND window, int year, int month, int day) {
  DateRecord date{day, month, year, 0, 0, 0};
  SetSelectedDate(&date);
  RefreshDayMarks(Globals().views, Calendar().grid);
  InvalidateRect(window, nullptr, FALSE);
  UpdateWindow(window);
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

struct Cost {
  LARGE_INTEGER step{}, paint{};
};

// The step (the handler with its invalidation, status text and title) and the paint it
// asks for, timed apart.
void Step(HWND window, WPARAM key, Cost* cost) {
  LARGE_INTEGER a, b, c;
  QueryPerformanceCounter(&a);
  SendMessageW(window, WM_KEYDOWN, key, 1);
  QueryPerformanceCounter(&b);
  UpdateWindow(window);
  QueryPerformanceCounter(&c);
  cost->step.QuadPart += b.QuadPart - a.QuadPart;
  cost->paint.QuadPart += c.QuadPart - b.QuadPart;
}

double PerStep(const LARGE_INTEGER& total, int steps) {
  return Seconds(LARGE_INTEGER{}, total) * 1e6 / steps;
}

void Report(const char* name, const Cost& cost, int steps) {
  const double step = PerStep(cost.step, steps), paint = PerStep(cost.paint, steps);
  std::printf("%-48s %8.1f us per step: %8.1f step, %8.1f paint\n", name, step + paint, step,
              paint);
}

void RunPair(HWND window, int steps, const char* variant) {
  Cost dayCost, monthCost;
  // Right arrow inside the month: back to day 1 (untimed) before a step would leave it.
  Select(window, 2026, 8, 1);
  for (int i = 0; i < steps; ++i) {
    if (CheckNextDayLeavesMonth()) {
      int year = GetSelectedYear(), month = GetSelectedMonth();
      StepToNextMonth(&year, &month);
      Select(window, year, month, 1);
    }
    Step(window, VK_RIGHT, &dayCost);
  }
  Select(window, 2026, 8, 1);
  for (int i = 0; i < steps; ++i) Step(window, VK_NEXT, &monthCost);
  Report((std::string("Right arrow in the month") + variant).c_str(), dayCost, steps);
  Report((std::string("Page Down") + variant).c_str(), monthCost, steps);
}

}  // namespace

int main() {
  const std::string program = WriteFixture();
  HWND window = StartCalendarInstance(Globals(), CalendarWndProc, SW_SHOWNORMAL, program.c_str());
  if (window == nullptr) return 1;
  const int steps = 1000;
  RunPair(window, steps, "");
  // Wine's status bar repaints itself inside every text change; with its redraw off the
  // figures show the step's own work.
  SendMessageW(Globals().statusBar, WM_SETREDRAW, FALSE, 0);
  RunPair(window, steps, ", status bar redraw off");
  SendMessageW(Globals().statusBar, WM_SETREDRAW, TRUE, 0);
  SendMessageW(window, WM_CLOSE, 0, 0);
  return 0;
}
