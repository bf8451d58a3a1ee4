// Timer 1 of the calendar window, and whether it runs.
#include "calendar/base/date_watch.h"

namespace mirt {

namespace {
constexpr UINT_PTR kDateTimer = 1;
bool running = false;
}  // namespace

void StartDateWatch(HWND window) {
  if (SetTimer(window, kDateTimer, 1000, nullptr) != 0) running = true;
}

void StopDateWatch(HWND window) {
  KillTimer(window, kDateTimer);
  running = false;
}

bool DateWatchRunning() { return running; }

}  // namespace mirt
