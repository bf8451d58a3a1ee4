// The calendar window's procedure: each message cracked and handed to its named handler,
// the creation sequence, the family's private messages and the date watch.
#include "calendar/window/calendar_wndproc.h"

#include <windowsx.h>
#include <commctrl.h>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/date_watch.h"
#include "calendar/base/message_boxes.h"
#include "calendar/base/resource_text.h"
#include "calendar/base/scheme_load.h"
#include "calendar/base/siblings.h"
#include "calendar/base/window_texts.h"
#include "calendar/commands/dispatch.h"
#include "calendar/commands/navigation.h"
#include "calendar/drawing/paint_calendar.h"
#include "calendar/drawing/selection_repaint.h"
#include "calendar/list/list_window.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/input.h"
#include "calendar/window/input_keys.h"
#include "calendar/window/menus.h"
#include "calendar/window/sizing.h"
#include "drawing/fonts.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/start_date.h"
#include "family/win32/enumerations.h"
#include "family/win32/family_messages.h"
#include "family/win32/placement.h"
#include "family/win32/wide_text.h"
#include "holidays/holiday_table.h"
#include "resources/resource_ids.h"
#include "schedule/day_marks.h"
#include "view/layout.h"

namespace mirt {

namespace {

constexpr int kStatusBarId = IDC_STATUS_BAR;

bool OnlyCalendar() { return Globals().views.mirt->instanceCount == 0; }

void RefreshMarks() { RefreshDayMarks(Globals().views, Calendar().grid); }

HWND CreateStatusBar(HWND window) {
  const DWORD style = Globals().views.style->siz ? 0x50000000u : 0x50000010u;
  HWND statusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", style, 0, 0, 0, 0, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)),
                                   Globals().instance, nullptr);
  Globals().statusBar = statusBar;
  return statusBar;
}

int StatusBarHeight() {
  RECT r{};
  if (Globals().statusBar == nullptr || !GetWindowRect(Globals().statusBar, &r)) return 0;
  return r.bottom - r.top;
}

void RebuildTextsAndStatus(HWND window, HWND statusBar) {
  BuildWeekdayLabels();
  BuildMonthCaptionText();
  BuildStatusText();
  BuildTitles();
  SetStatusBarText(statusBar);
  ApplyWindowTitle(window);
}

void RecreateStatusBar(HWND window) {
  if (Globals().statusBar) DestroyWindow(Globals().statusBar);
  HWND statusBar = CreateStatusBar(window);
  // A status bar takes its height at its first WM_SIZE: before the sizing rule reads it,
  // or the rule counts a bar of height 0 and the footer loses that much.
  SendMessageW(statusBar, WM_SIZE, 0, 0);
  UpdateWindow(statusBar);
}

// The first calendar fills the family's shared state: the locale flag, today, the
// colours, the fonts from their file and the holidays; a later one makes its fonts.
void TakeFamilyState(HWND window) {
  AppGlobals& g = Globals();
  if (!OnlyCalendar()) {
    SetUpCalendarFonts(window, false);
    return;
  }
  char locale[2];
  LoadSjisString(IDS_LOCALE, locale, sizeof locale);
  g.views.mirt->localeFlag = locale[0] == '0' ? 0 : 1;
  SetTodayFromClock(*g.views.day);
  LoadCalendarColorScheme();
  SetUpCalendarFonts(window, true);
  if (!LoadHolidays(g.views.path->holidayFile, *g.views.dat)) ShowWarning(window, IDS_NO_HOLIDAY_FILE);
}

// The command line's start date, or today, and its month's marks.
void SelectStartDate() {
  AppGlobals& g = Globals();
  if (!HasStartDate() || !ApplyStartDate(*g.views.day)) SelectStoredToday(g.views.day);
  RefreshMarks();
}

// The first calendar runs the reminder scan; a later one has an open list follow its date.
void StartOrFollowList() {
  AppGlobals& g = Globals();
  if (OnlyCalendar()) {
    RunCalendarReminderScan();
  } else if (HWND list = FindWindowA(kListClass, nullptr)) {
    DateRecord date;
    GetSelectedDate(&date);
    PublishSelectedDate(*g.views.day, date);
    PostMessageA(list, WM_LIST_REFRESH, 0, 0);
  }
}

// Topmost when `top` is set; the date watch in the first calendar when `cdt` is set.
void ApplyWindowOptions(HWND window) {
  const AppGlobals& g = Globals();
  if (g.views.style->top) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  if (g.views.env->cdt && OnlyCalendar()) StartDateWatch(window);
}

void ShowStatusAndTitle(HWND window, HWND statusBar) {
  BuildStatusText();
  BuildTitles();
  SetStatusBarText(statusBar);
  SetWindowTextW(window, WideFromSjis(Texts().title).c_str());
}

void InitCalendarWindow(HWND window, HWND statusBar) {
  TakeFamilyState(window);
  BuildSystemMenu(window);
  SelectStartDate();
  StartOrFollowList();
  BuildWeekdayLabels();
  BuildMonthCaptionText();
  ApplyWindowOptions(window);
  ShowStatusAndTitle(window, statusBar);
}

void OnCreate(HWND window) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  Globals().mainWindow = window;
  HWND statusBar = CreateStatusBar(window);
  InitCalendarWindow(window, statusBar);
  Globals().calendarMenu = LoadCalendarMenu();
  Globals().statusMenu = LoadStatusMenu();
}

void OnDestroy() {
  DestroyMenuTemplate();
  PostQuitMessage(0);
}

void OnSize(HWND window, UINT sizeType, int width, int height) {
  CalendarState& state = Calendar();
  if (ApplySizingRule(window, sizeType, width, height, &state.sizeRetryCount, StatusBarHeight())) {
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
void OnClose(HWND window) { CloseCalendar(window); }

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
  UpdateStatusAndTitle(window, Globals().statusBar);
}

// The selected day's cell in screen coordinates: where the keyboard's context menu opens.
POINT SelectedCellOnScreen(HWND window) {
  const AppGlobals& g = Globals();
  const GridCell cell = Calendar().grid.dayCell[GetSelectedDay()];
  ViewMetrics m{g.clientWidth, g.clientHeight, g.cellWidth, g.cellHeight};
  Box box = DayCellBox(m, *g.views.style, cell.column, cell.row);
  POINT p{box.left + box.width / 2, box.top + box.height / 2};
  ClientToScreen(window, &p);
  return p;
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
      p = SelectedCellOnScreen(window);
    } else {
      ClientToScreen(window, &p);
    }
    ShowPopupMenu(window, Globals().calendarMenu, p.x, p.y);
  }
}

void OnKeyDown(HWND window, UINT key) { HandleKeyDown(window, Globals().statusBar, key); }

void OnKeyUp(HWND window, UINT key) {
  if (HandleKeyUp(window, key)) Calendar().menuKeyPending = true;
}

// True when the command was the calendar's.
bool OnCommand(HWND window, int id) {
  return DispatchPopupCommand(window, Globals().statusBar, id) != 0;
}

bool OnSysCommand(HWND window, UINT command) {
  return DispatchSystemCommand(window, Globals().statusBar, command) != 0;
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
  StepSelectedDate(window, g.statusBar, StepToday);
}

// A move counts only while a press holds the capture.
void OnMouseMove(HWND window, POINT at) {
  CalendarState& state = Calendar();
  if (state.mouseCaptured) {
    HandlePointerPress(window, Globals().statusBar, WM_MOUSEMOVE, at, &state.mouseCaptured);
  }
}

void OnButtonDown(HWND window, UINT button, POINT at) {
  HandlePointerPress(window, Globals().statusBar, button, at, &Calendar().mouseCaptured);
}

// A release ends a drag; it also acts without one: a press on another month's day waits
// for the release over it.
void OnButtonUp(HWND window, POINT at) {
  CalendarState& state = Calendar();
  if (state.mouseCaptured) {
    state.mouseCaptured = false;
    ReleaseCapture();
  }
  HandlePointerRelease(window, Globals().statusBar, at);
}

// The right release also marks the context menu that follows as the mouse's.
void OnRightButtonUp(HWND window, POINT at) {
  OnButtonUp(window, at);
  Calendar().rightButtonUp = true;
}

// True when the default processing should also run.
bool OnDoubleClick(HWND window, POINT at) {
  return HandleDoubleClick(window, Globals().statusBar, at) != 0;
}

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
  RebuildTextsAndStatus(window, g.statusBar);
  RefreshMarks();
  InvalidateRect(window, nullptr, FALSE);
  if (flags & RELOAD_LAYOUT) OnSettingsChanged(window);
}

void OnTodayChanged(HWND window) {
  AppGlobals& g = Globals();
  const int oldWeekday = GetSelectedWeekday();
  SelectStoredToday(g.views.day);
  BuildStatusText();
  RefreshMarks();
  InvalidateSelectionChange(window, g.statusBar, 0, 0, GetSelectedWeekday(), oldWeekday);
  InvalidateWholeView(window, g.statusBar);
  if (FindWindowA(kListClass, nullptr)) {
    // The list rebuilds from the published date: publish the new day first.
    ShowListWindow(0);
  } else {
    RunCalendarReminderScan();
  }
}

// A calendar that closes hands its watch over even when others run.
void OnTimerStart(HWND window, bool handover) {
  if (OnlyCalendar() || handover) StartDateWatch(window);
}

void OnTimerStop(HWND window) {
  if (OnlyCalendar()) StopDateWatch(window);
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
    case WM_SHOWWINDOW: OnShowWindow(window, wParam != 0); break;
    case WM_WININICHANGE: OnSettingsChanged(window); break;
    case WM_CALENDAR_NEW_STATUSBAR: RecreateStatusBar(window); break;
    case WM_CONTEXTMENU: OnContextMenu(window, PointOf(lParam)); break;
    case WM_KEYDOWN: OnKeyDown(window, static_cast<UINT>(wParam)); return 0;
    case WM_KEYUP: OnKeyUp(window, static_cast<UINT>(wParam)); return 0;
    case WM_COMMAND:
      if (OnCommand(window, LOWORD(wParam))) return 0;
      break;
    case WM_SYSCOMMAND:
      if (OnSysCommand(window, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_TIMER: OnDateTimer(window); break;
    case WM_MOUSEMOVE: OnMouseMove(window, PointOf(lParam)); break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN: OnButtonDown(window, message, PointOf(lParam)); break;
    case WM_LBUTTONUP: OnButtonUp(window, PointOf(lParam)); break;
    case WM_LBUTTONDBLCLK:
      if (!OnDoubleClick(window, PointOf(lParam))) return 0;
      break;
    case WM_RBUTTONUP: OnRightButtonUp(window, PointOf(lParam)); break;
    case WM_CALENDAR_RELOAD: OnReload(window, static_cast<unsigned>(wParam)); break;
    case WM_CALENDAR_TODAY: OnTodayChanged(window); break;
    case WM_CALENDAR_TIMER_START: OnTimerStart(window, wParam == kTimerHandover); break;
    case WM_CALENDAR_TIMER_STOP: OnTimerStop(window); break;
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace mirt
