// The calendar window in the test's own process.
#include "tests/calendar/window/in_process_calendar.h"

#include <gtest/gtest.h>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "engine/mirtcore.h"
#include "family/win32/family_messages.h"
#include "family/win32/shared_sections.h"
#include "schedule/day_marks.h"

namespace mirt::test {

InProcessCalendar::InProcessCalendar(const std::string& name, const std::string& ini,
                                     const std::function<void(const ProgramFolder&)>& prepare)
    : folder_(name) {
  if (!ini.empty()) folder_.Write("Mirt.ini", ini);
  if (prepare) prepare(folder_);
  Globals() = AppGlobals{};
  Calendar() = CalendarState{};
  Globals().instance = GetModuleHandleA(nullptr);
  // A calendar already on this desktop (a Mirt.exe left running in the prefix) would make
  // this one a later instance on its sections, which never reads the Mirt.ini above.
  if (FindWindowA(kCalendarClass, nullptr) != nullptr) {
    ADD_FAILURE() << "another calendar window is open on this desktop: the calendar \""
                  << name << "\" would take its sections instead of reading its own Mirt.ini";
    return;
  }
  window_ = StartCalendarInstance(Globals(), CalendarWndProc, SW_SHOWNORMAL,
                                  folder_.File("Mirt.exe").c_str());
  Pump();
}

InProcessCalendar::~InProcessCalendar() {
  if (window_ && IsWindow(window_)) SendMessageW(window_, WM_CLOSE, 0, 0);
  Pump();
  // The close posted the quit message of this thread: take it out of the queue.
  MSG msg;
  // Pump puts a quit message back when it meets one, so it is still queued here; left there, it
  // would cut short the next Pump on this thread.
  while (PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  ReleaseSharedSections(Globals());
}

void InProcessCalendar::Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    // Reposted rather than swallowed, so whoever reads the queue next still sees the quit with its
    // exit code.
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void InProcessCalendar::Select(int year, int month, int day) {
  // The record starts with the day, not the year: 2026-11-3 is passed as {3, 11, 2026, ...}.
  DateRecord date{day, month, year, 0, 0, 0};
  SetSelectedDate(&date);
  RefreshDayMarks(Globals().views, Calendar().grid);
}

namespace {

struct ModalWatch {
  const char* windowClass;
  void (*onWindow)(HWND, void*);
  void* context;
  bool seen;
};

DWORD WINAPI WatchForModal(void* param) {
  auto* watch = static_cast<ModalWatch*>(param);
  // If no window turns up within 5000 ms, `onWindow` is not called and `seen` stays false.
  if (HWND window = WaitForWindow(GetCurrentProcessId(), watch->windowClass, 5000)) {
    watch->onWindow(window, watch->context);
    watch->seen = true;
  }
  return 0;
}

}  // namespace

bool WithModalWindow(const char* windowClass, void (*onWindow)(HWND, void*), void* context,
                     void (*action)(void*), void* actionContext) {
  ModalWatch watch{windowClass, onWindow, context, false};
  HANDLE thread = CreateThread(nullptr, 0, WatchForModal, &watch, 0, nullptr);
  action(actionContext);
  // `watch` lives on this stack frame, so the helper must end before returning; the wait also
  // makes reading `seen` safe without a lock.
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return watch.seen;
}

}  // namespace mirt::test
