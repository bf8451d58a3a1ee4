// Starts a program and measures the time until its window of the given class has
// completed its first paint; closes it and prints the milliseconds. With --memory first it
// prints after them the program's resident memory (working set) at that moment, in KB.
// Usage: first_paint.exe [--memory] CLASS PROGRAM.exe [ARGUMENT...]
#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <string>

#include "tools/win32/painted_window.h"

int main(int argc, char** argv) {
  const bool memory = argc > 1 && std::string(argv[1]) == "--memory";
  if (memory) {
    --argc;
    ++argv;
  }
  if (argc < 3) {
    std::fprintf(stderr, "usage: first_paint [--memory] CLASS PROGRAM.exe [ARGUMENT...]\n");
    return 2;
  }
  std::string line = std::string("\"") + argv[2] + "\"";
  for (int i = 3; i < argc; ++i) line += std::string(" ") + argv[i];
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  if (!CreateProcessA(argv[2], line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi)) {
    return 1;
  }
  HWND window = nullptr;
  for (;;) {
    window = mirt::tools::VisibleWindowOf(argv[1], pi.dwProcessId);
    if (window && mirt::tools::HasPainted(window)) break;
    if (WaitForSingleObject(pi.hProcess, 1) == WAIT_OBJECT_0) return 1;
  }
  QueryPerformanceCounter(&now);
  const double ms = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                    static_cast<double>(frequency.QuadPart);
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  if (memory && !GetProcessMemoryInfo(pi.hProcess, &counters, sizeof counters)) counters = {};
  PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(pi.hProcess, 30000);
  if (memory)
    std::printf("%.1f %lu\n", ms, static_cast<unsigned long>(counters.WorkingSetSize / 1024));
  else
    std::printf("%.1f\n", ms);
  return 0;
}
