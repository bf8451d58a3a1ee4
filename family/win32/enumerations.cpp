// Window enumerations over the family. Everything reaching another thread or process is
// posted, so no enumeration waits for another program.
#include "family/win32/enumerations.h"

#include "family/win32/family_messages.h"
#include "family/win32/window_class.h"

namespace mirt {

namespace {

// 0x43 and 0x83, kept in their place in the Z order: a hide that raised each window would
// put the list window above the editors it stopped at, and the restore would then stop at
// the list before reaching them.
constexpr UINT kShowFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_SHOWWINDOW | SWP_NOZORDER;
constexpr UINT kHideFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW | SWP_NOZORDER;

// A window of another thread (the list thread, an editor) is repositioned asynchronously:
// one that is busy, playing the tune or hung, must not stop the calendar.
UINT ForThread(HWND window, UINT flags) {
  return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()
             ? flags
             : flags | SWP_ASYNCWINDOWPOS;
}

}  // namespace

BOOL CALLBACK CloseFamilyProc(HWND window, LPARAM spare) {
  const WindowClassName name(window);
  if ((name.Is(kCalendarClass) || name.Is(kScheduleEditorClass) ||
       name.Is(kBirthdayEditorClass)) &&
      window != reinterpret_cast<HWND>(spare)) {
    PostMessageA(window, WM_CLOSE, 0, 0);
  }
  return TRUE;
}

BOOL CALLBACK BroadcastTodayProc(HWND window, LPARAM) {
  if (WindowClassName(window).Is(kCalendarClass)) PostMessageA(window, WM_CALENDAR_TODAY, 0, 0);
  return TRUE;
}

// Stops after the list window, so the windows behind it in the Z order are left alone.
BOOL CALLBACK ShowHideFamilyProc(HWND window, LPARAM show) {
  const WindowClassName name(window);
  const bool list = name.Is(kListClass);
  if (list || name.Is(kBirthdayEditorClass) || name.Is(kScheduleEditorClass)) {
    SetWindowPos(window, nullptr, 0, 0, 0, 0, ForThread(window, show ? kShowFlags : kHideFlags));
  }
  return list ? FALSE : TRUE;
}

}  // namespace mirt
