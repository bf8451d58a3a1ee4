// The calendar window created in the test's own process on a fixture folder, as Mirt.exe
// creates it, and closed again as a user closes it.
#ifndef MIRT_TESTS_CALENDAR_WINDOW_IN_PROCESS_CALENDAR_H
#define MIRT_TESTS_CALENDAR_WINDOW_IN_PROCESS_CALENDAR_H

#include <windows.h>

#include <functional>
#include <string>

#include "tests/calendar/window/calendar_process.h"

namespace mirt::test {

class InProcessCalendar {
 public:
  // Writes Mirt.ini (when given) into a new program folder and creates the window.
  // `prepare` writes what else the calendar is to find in its folder before it starts.
  explicit InProcessCalendar(const std::string& name, const std::string& ini = "[env]\ncdt=0\n",
                             const std::function<void(const ProgramFolder&)>& prepare = {});
  ~InProcessCalendar();
  HWND window() const { return window_; }
  const ProgramFolder& folder() const { return folder_; }
  // Dispatches what is queued for this thread.
  static void Pump();
  // Selects a date as the engine and the month grid know it, without any repaint.
  static void Select(int year, int month, int day);

 private:
  ProgramFolder folder_;
  HWND window_ = nullptr;
};

// Runs `action` while a helper thread waits for a window of class `windowClass` of this
// process, hands it to `onWindow` (which may read it and must dismiss it) and ends.
// Returns whether the window appeared.
bool WithModalWindow(const char* windowClass, void (*onWindow)(HWND, void*), void* context,
                     void (*action)(void*), void* actionContext);

}  // namespace mirt::test

#endif
