// The calendar window's procedure: each message cracked and handed to its named handler,
// the family's private messages and the date watch.
#include "calendar/window/calendar_wndproc.h"

#include <windowsx.h>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/date_watch.h"
#include "calendar/base/day_tip.h"
#include "calendar/base/sync_request.h"
#include "calendar/base/window_texts.h"
#include "calendar/commands/date_refresh.h"
#include "calendar/commands/dispatch.h"
#include "calendar/commands/import_reasons.h"
#include "calendar/commands/import_schedules.h"
#include "calendar/commands/navigation.h"
#include "calendar/commands/subscription_file.h"
#include "calendar/drawing/paint_calendar.h"
#include "calendar/list/list_procedure.h"
#include "calendar/reminders/reminders.h"
#include "calendar/sync/calendar_sync.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/input.h"
#include "calendar/window/input_keys.h"
#include "calendar/window/menus.h"
#include "calendar/window/sizing.h"
#include "calendar/window/status_bar.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/win32/enumerations.h"
#include "family/win32/family_messages.h"
#include "family/win32/placement.h"
#include "family/win32/wide_text.h"
#include "holidays/holiday_table.h"
#include "resources/resource_ids.h"
#include "schedule/day_marks.h"

namespace mirt {

namespace {

void RebuildTextsAndStatus(HWND window) {
  BuildWeekdayLabels();
  BuildMonthCaptionText();
  BuildStatusText();
  BuildTitles();
  SetStatusBarText();
  ApplyWindowTitle(window);
}

void OnCreate(HWND window) {
  SetUpCalendarWindow(window);
  PlanSubscriptionWrite(window);
  StartReminders(window);
  StartCalendarSync(window, [](const ical::Reason& r) { return Utf8FromWide(ImportReasonText(r)); });
  ShowSyncEntry();
}

void OnDestroy() {
  DestroyDayTip();
  DestroyMenuTemplate();
  PostQuitMessage(0);
}

void OnSize(HWND window, UINT sizeType, int width, int height) {
  if (ApplySizingRule(window, sizeType, width, height, StatusBarHeight())) {
    if (Globals().views.font->sizeFlag) RemakeCalendarFonts(window);
    if (Globals().statusBar) {
      SendMessageA(Globals().statusBar, WM_SIZE, sizeType, MAKELPARAM(width, height));
    }
  }
}

void OnActivate(HWND window, UINT activation, HWND other) {
  if (!Globals().views.env->con || activation == WA_INACTIVE) return;
  HWND list = FindWindowA(kListClass, nullptr);
  if (list != nullptr && list != other) {
    SetWindowPos(list, window, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void OnPaint(HWND window) {
  if (Calendar().sizeRetryCount != 0) {
    // A correction is pending: validate without drawing, the next size repaints.
    PAINTSTRUCT ps;
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return;
  }
  PaintCalendar(window, StatusBarHeight());
}

// Destroying the window runs WM_DESTROY: the menus go and the loop ends.
void OnClose(HWND window) {
  StopReminders(window);
  StopCalendarSync(window);
  CloseCalendar(window);
}

void OnShowWindow(HWND window, bool shown) {
  if (shown) {
    StoreWindowSize(window);
  } else {
    SetWindowLongA(window, GWL_STYLE, Globals().views.style->windowStyle);
  }
}

void OnSettingsChanged(HWND window) {
  RecreateStatusBar(window);
  WINDOWPLACEMENT placement = ReadPlacement(window);
  placement.rcNormalPosition.bottom += 1;
  SetWindowPlacement(window, &placement);
  placement.rcNormalPosition.bottom -= 1;
  SetWindowPlacement(window, &placement);
  UpdateStatusAndTitle(window);
}

// p in screen coordinates, signed: a monitor left of or above the primary one has negative
// coordinates; (-1, -1) when the keyboard asked.
void OnContextMenu(HWND window, POINT p) {
  CalendarState& state = Calendar();
  if (state.mouseCaptured) {
    state.mouseCaptured = false;
    ReleaseCapture();
  }
  if (state.rightButtonUp) {
    state.rightButtonUp = false;
    HMENU menu = Globals().calendarMenu;
    if (state.rightButtonOnStatusBar) {
      state.rightButtonOnStatusBar = false;
      menu = Globals().statusMenu;
    }
    ShowPopupMenu(window, menu, p.x, p.y);
  } else if (state.menuKeyPending) {
    state.menuKeyPending = false;
    if (p.x == -1 && p.y == -1) {
      ShowDayPopupAtSelectedDay(window);
      return;
    }
    ClientToScreen(window, &p);
    ShowPopupMenu(window, Globals().calendarMenu, p.x, p.y);
  }
}

void OnKeyDown(HWND window, UINT key) { HandleKeyDown(window, key); }

// True when handled (Shift+F10); other system keys go on to the default procedure.
bool OnSysKeyDown(HWND window, UINT key) { return HandleContextMenuKey(window, key); }

// The list window's keyboard asked for the day popup: the calendar comes to the front, so
// the menu's keys reach it.
void OnDayPopupRequest(HWND window) {
  SetForegroundWindow(window);
  ShowDayPopupAtSelectedDay(window);
}

void OnKeyUp(HWND window, UINT key) {
  if (HandleKeyUp(window, key)) Calendar().menuKeyPending = true;
}

// WM_COMMAND and WM_SYSCOMMAND alike; true when the command was the calendar's.
bool OnCommand(HWND window, UINT message, WPARAM wParam) {
  return DispatchCommand(window, message, wParam);
}

void OnDateTimer(HWND window);

void OnTimer(HWND window, UINT_PTR timer) {
  if (timer == kReminderTimer) OnReminderTimer(window);
  else if (timer == kSyncTimer || timer == kSyncDelayTimer) OnSyncTimer(window, timer);
  else OnDateTimer(window);
}

// Back from sleep: the reminders that passed meanwhile show as missed.
void OnPowerBroadcast(HWND window, WPARAM event) {
  if (event == PBT_APMRESUMEAUTOMATIC || event == PBT_APMRESUMESUSPEND) RereadReminders(window);
}

void OnDateTimer(HWND window) {
  AppGlobals& g = Globals();
  if (IsTodayCurrent(*g.views.day)) return;
  if (g.views.env->cdt == 1) {
    SetTodayFromClock(*g.views.day);
    EnumWindows(BroadcastTodayProc, 0);
    return;
  }
  StopDateWatch(window);
  StepSelectedDate(window, StepToday);
}

// A move selects while a press holds the capture (the press hid the tip); otherwise the
// tip follows it.
void OnMouseMove(HWND window, POINT at) {
  if (Calendar().mouseCaptured) HandlePointerPress(window, WM_MOUSEMOVE, at);
  else FollowPointerWithTip(window, at);
}

void OnMouseLeave() { EndDayTipTracking(); }

void OnButtonDown(HWND window, UINT button, POINT at) {
  HideDayTip();
  HandlePointerPress(window, button, at);
}

// A release ends a drag; it also acts without one: a press on another month's day waits
// for the release over it.
void OnButtonUp(HWND window, POINT at) {
  CalendarState& state = Calendar();
  if (state.mouseCaptured) {
    state.mouseCaptured = false;
    ReleaseCapture();
  }
  HandlePointerRelease(window, at);
}

// The right release also marks the context menu that follows as the mouse's.
void OnRightButtonUp(HWND window, POINT at) {
  OnButtonUp(window, at);
  Calendar().rightButtonUp = true;
}

// True when handled, as for every handler that returns bool: no default processing.
bool OnDoubleClick(HWND window, POINT at) { return HandleDoubleClick(window, at); }

void OnReload(HWND window, unsigned flags) {
  AppGlobals& g = Globals();
  if (flags & RELOAD_FONTS) RemakeCalendarFonts(window);
  if (flags & RELOAD_HOLIDAYS) LoadHolidays(g.views.path->holidayFile, *g.views.dat);
  if (flags & RELOAD_MENUS) {
    DestroyMenuTemplate();
    RebuildSystemMenu();
    g.calendarMenu = LoadCalendarMenu();
    g.statusMenu = LoadStatusMenu();
  }
  RebuildTextsAndStatus(window);
  UpdateSystemEntries();
  RefreshDayMarks(g.views, Calendar().grid);
  RenewDayTip();
  InvalidateRect(window, nullptr, FALSE);
  if (flags & RELOAD_LAYOUT) OnSettingsChanged(window);
  // Every change of the family's files arrives as a reload: an editor's save, a day-off
  // toggle, an import, the customiser.
  PlanSubscriptionWrite(window);
  RereadReminders(window);
  OnSyncReload(window);
  ShowSyncEntry();
}

void OnTodayChanged(HWND window) {
  const int oldWeekday = GetSelectedWeekday();
  SelectStoredToday(Globals().views.day);
  RefreshWholeMonth(window, GetSelectedWeekday(), oldWeekday, ListFollow::OrReminderScan);
  RereadReminders(window);
}

// A calendar that closes hands its watch over even when others run.
void OnTimerStart(HWND window, bool handover) {
  if (IsOnlyCalendar() || handover) StartDateWatch(window);
}

void OnTimerStop(HWND window) {
  if (IsOnlyCalendar()) StopDateWatch(window);
}

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

}  // namespace

LRESULT CALLBACK CalendarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(window); break;
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_SIZE: OnSize(window, static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam)); break;
    case WM_ACTIVATE: OnActivate(window, LOWORD(wParam), reinterpret_cast<HWND>(lParam)); break;
    case WM_PAINT: OnPaint(window); return 0;
    case WM_CLOSE: OnClose(window); return 0;
    case WM_DROPFILES: ImportDroppedFiles(window, reinterpret_cast<HDROP>(wParam)); return 0;
    case WM_SHOWWINDOW: OnShowWindow(window, wParam != 0); break;
    case WM_WININICHANGE: OnSettingsChanged(window); break;
    case WM_CALENDAR_NEW_STATUSBAR: RecreateStatusBar(window); break;
    case WM_CONTEXTMENU: OnContextMenu(window, PointOf(lParam)); break;
    case WM_KEYDOWN: OnKeyDown(window, static_cast<UINT>(wParam)); return 0;
    case WM_KEYUP: OnKeyUp(window, static_cast<UINT>(wParam)); return 0;
    case WM_SYSKEYDOWN:
      if (OnSysKeyDown(window, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_DAY_POPUP_REQUEST: OnDayPopupRequest(window); return 0;
    case WM_COMMAND:
    case WM_SYSCOMMAND:
      if (OnCommand(window, message, wParam)) return 0;
      break;
    case WM_TIMER: OnTimer(window, static_cast<UINT_PTR>(wParam)); break;
    case WM_POWERBROADCAST: OnPowerBroadcast(window, wParam); break;
    case WM_MOUSEMOVE: OnMouseMove(window, PointOf(lParam)); break;
    case WM_MOUSELEAVE: OnMouseLeave(); break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: OnButtonDown(window, message, PointOf(lParam)); break;
    case WM_LBUTTONUP: OnButtonUp(window, PointOf(lParam)); break;
    case WM_LBUTTONDBLCLK:
      if (OnDoubleClick(window, PointOf(lParam))) return 0;
      break;
    case WM_RBUTTONUP: OnRightButtonUp(window, PointOf(lParam)); break;
    case WM_INITMENUPOPUP:
      if (HIWORD(lParam)) UpdateSystemEntries();  // the system menu opens
      break;
    case WM_CALENDAR_RELOAD: OnReload(window, static_cast<unsigned>(wParam)); break;
    case WM_CALENDAR_TODAY: OnTodayChanged(window); break;
    case WM_SUBSCRIPTION_DUE: WriteSubscriptionFile(window); return 0;
    case WM_SYNC_NOW_REQUEST: SyncNow(window); return 0;
    case WM_SYNC_DONE: OnSyncDone(window, lParam); return 0;
    case WM_CALENDAR_TIMER_START: OnTimerStart(window, wParam == kTimerHandover); break;
    case WM_CALENDAR_TIMER_STOP: OnTimerStop(window); break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace mirt
