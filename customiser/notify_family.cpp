// The family's windows told of a change.
#include "customiser/notify_family.h"

#include <windows.h>

#include "family/win32/family_messages.h"
#include "family/win32/window_class.h"

namespace mirt {
namespace {

// Asynchronous, so a window whose thread is busy (the list playing the birthday tune)
// cannot hold the customiser up.
void SetTopmost(HWND window, TopmostChange change) {
  if (change == TopmostChange::None) return;
  SetWindowPos(window, change == TopmostChange::On ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

BOOL CALLBACK NotifyProc(HWND window, LPARAM param) {
  const ReloadPlan& p = *reinterpret_cast<const ReloadPlan*>(param);
  const WindowClassName name(window);
  if (name.Is(kCalendarClass)) {
    if (p.newStatusBar) PostMessageA(window, WM_CALENDAR_NEW_STATUSBAR, 0, 0);
    // The sizing rule runs again as for a change of the system's metrics.
    if (p.reload || p.relayout) {
      const unsigned flags = (p.reloadFonts ? RELOAD_FONTS : 0) |
                             (p.reloadMenus ? RELOAD_MENUS : 0) | (p.relayout ? RELOAD_LAYOUT : 0);
      PostMessageA(window, WM_CALENDAR_RELOAD, flags, 0);
    }
    if (p.repaint) RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE);
    if (p.dateWatch == DateWatchChange::Start) PostMessageA(window, WM_CALENDAR_TIMER_START, 0, 0);
    if (p.dateWatch == DateWatchChange::Stop) PostMessageA(window, WM_CALENDAR_TIMER_STOP, 0, 0);
    SetTopmost(window, p.calendarTopmost);
  } else if (name.Is(kListClass)) {
    if (p.listRefresh) PostMessageA(window, WM_LIST_REFRESH, 0, 0);
    SetTopmost(window, p.listTopmost);
  }
  return TRUE;
}

}  // namespace

void NotifyFamily(const ReloadPlan& plan) {
  EnumWindows(NotifyProc, reinterpret_cast<LPARAM>(&plan));
}

}  // namespace mirt
