// The calendar window's procedure: each message to its handler, the creation sequence,
// the family's private messages and the date watch.
#include <windows.h>
#include <windowsx.h>
#include <commctrl.h>

#include "app/window/calendar_state.h"
#include "app/window/calendar_window.h"
#include "app/window/date_watch.h"
#include "app/window/menus.h"
#include "app/window/resource_text.h"
#include "app/window/scheme_load.h"
#include "app/window/sizing.h"
#include "app/window/window_texts.h"
#include "calendar/base/app_globals.h"
#include "commands/win32/dispatch.h"
#include "commands/win32/navigation.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/start_date.h"
#include "family/win32/enumerations.h"
#include "family/win32/family_messages.h"
#include "family/win32/wide_text.h"
#include "holidays/holidays.h"
#include "list/win32/list_window.h"
#include "resources/resource_ids.h"
#include "schedule/day_marks.h"
#include "view/layout.h"
#include "view/win32/fonts.h"
#include "view/win32/input.h"
#include "view/win32/paint.h"

namespace mirt {

namespace {

// Routes the calendar window's messages to handlers that work on two process-wide records:
// Globals() for handles, views and sizes, and Calendar() for the pointer, key and size-correction
// flags. WM_CREATE makes the status bar and runs InitCalendarWindow, which chooses between
// first-calendar and later-calendar setup, then selects a date, marks the days and builds the
// texts. Private messages and the timer later repeat parts of that sequence when settings,
// holidays or today change. Cases that break go on to DefWindowProcW, while those that return keep
// the message from it.
constexpr int kStatusBarId = IDC_STATUS_BAR;

// The first calendar sets the shared instanceCount to 0 and each later one raises it, so 0 means
// one calendar is running, not none.
bool OnlyCalendar() { return Globals().views.mirt->instanceCount == 0; }

void RefreshMarks() { RefreshDayMarks(Globals().views, Calendar().grid); }

void RebuildTextsAndStatus(HWND window, HWND statusBar) {
  BuildWeekdayLabels();
  BuildMonthCaptionText();
  BuildStatusText();
  BuildTitles();
  SetStatusBarText(statusBar);
  ApplyWindowTitle(window);
}

// The old bar has to go first: CreateStatusBar overwrites Globals().statusBar without destroying
// what it held, and the old handle would be lost.
void RecreateStatusBar(HWND window) {
  if (Globals().statusBar) DestroyWindow(Globals().statusBar);
  HWND statusBar = CreateStatusBar(window);
  UpdateWindow(statusBar);
}

void PostListRefreshIfOpen() {
  if (HWND list = FindWindowA(kListClass, nullptr)) PostMessageA(list, WM_LIST_REFRESH, 0, 0);
}

// The control classes are registered before CreateStatusBar needs the status bar class, and
// mainWindow is stored before InitCalendarWindow calls into the other modules.
void OnCreate(HWND window) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  Globals().mainWindow = window;
  HWND statusBar = CreateStatusBar(window);
  InitCalendarWindow(window, statusBar);
  Globals().calendarMenu = LoadCalendarMenu();
  Globals().statusMenu = LoadStatusMenu();
}

void OnSize(HWND window, WPARAM sizeType, LPARAM packedSize) {
  CalendarState& state = Calendar();
  // A refused size leaves the fonts and the status bar alone; while sizeRetryCount is not 0,
  // OnPaint draws nothing either.
  if (ApplySizingRule(window, sizeType, packedSize, &state.sizeRetryCount, StatusBarHeight())) {
    if (Globals().views.font->sizeFlag) {
      DeleteFonts(FONT_GROUP_CALENDAR);
      CreateFonts(window, FONT_GROUP_CALENDAR);
    }
    // A status bar control places itself along the parent's bottom edge when it receives WM_SIZE;
    // it was created with zero size and depends on this.
    if (Globals().statusBar) SendMessageA(Globals().statusBar, WM_SIZE, sizeType, packedSize);
  }
}

void OnActivate(HWND window, WPARAM wParam, LPARAM lParam) {
  if (!Globals().views.env->con || LOWORD(wParam) == WA_INACTIVE) return;
  HWND list = FindWindowA(kListClass, nullptr);
  // In WM_ACTIVATE, lParam is the window on the other side of the switch. When the user comes
  // straight from the list, the list is left where it is; otherwise it is moved directly behind
  // the calendar, with SWP_NOACTIVATE so that it does not take the activation back.
  if (list != nullptr && list != reinterpret_cast<HWND>(lParam)) {
    SetWindowPos(list, window, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

void OnPaint(HWND window) {
  if (Calendar().sizeRetryCount != 0) {
    // A correction is pending: validate without drawing, the next size repaints.
    PAINTSTRUCT ps;
    // Without this pair the update region would stay invalid and Windows would keep sending
    // WM_PAINT.
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return;
  }
  PaintCalendar(window, StatusBarHeight());
}

void OnShowWindow(HWND window, WPARAM shown) {
  if (shown) {
    StoreWindowSize(window);
  } else {
    SetWindowLongA(window, GWL_STYLE, Globals().views.style->windowStyle);
  }
}

void OnSettingsChanged(HWND window) {
  RecreateStatusBar(window);
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(window, &placement);
  // Growing the window by one pixel and shrinking it again, say bottom 400 to 401 to 400, makes
  // real size changes, so WM_SIZE handling runs with the new status bar. Setting the unchanged
  // placement would not bring that about.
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
  // The centre of the cell: a box with left 100 and width 40 gives x = 120.
  POINT p{box.left + box.width / 2, box.top + box.height / 2};
  ClientToScreen(window, &p);
  return p;
}

void OnContextMenu(HWND window, LPARAM lParam) {
  CalendarState& state = Calendar();
  // The flag is cleared together with the capture; otherwise WM_MOUSEMOVE would go on treating
  // moves as a drag.
  if (state.mouseCaptured) {
    state.mouseCaptured = false;
    ReleaseCapture();
  }
  // Signed: a monitor left of or above the primary one has negative coordinates.
  POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  // Each flag is cleared as it is used, so one button or key release opens at most one menu. A
  // WM_CONTEXTMENU that finds neither flag set opens nothing.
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
    // Windows sends (-1, -1) when the keyboard asked for the menu, so there is no pointer position
    // to use.
    if (p.x == -1 && p.y == -1) {
      p = SelectedCellOnScreen(window);
    } else {
      ClientToScreen(window, &p);
    }
    ShowPopupMenu(window, Globals().calendarMenu, p.x, p.y);
  }
}

POINT PositionOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

// A release ends a drag; it also acts without one: a press on another month's day waits
// for the release over it.
void OnButtonUp(HWND window, LPARAM lParam) {
  CalendarState& state = Calendar();
  if (state.mouseCaptured) {
    state.mouseCaptured = false;
    ReleaseCapture();
  }
  HandlePointerRelease(window, Globals().statusBar, PositionOf(lParam));
}

// The flags are bits, and one message may ask for several reloads. Texts, marks and repaint follow
// whatever the flags are, and come last so that they work from the reloaded data. Unlike
// InitCalendarWindow, this shows no warning when LoadHolidays fails.
void OnReload(HWND window, WPARAM flags) {
  AppGlobals& g = Globals();
  if (flags & RELOAD_FONTS) {
    DeleteFonts(FONT_GROUP_CALENDAR);
    CreateFonts(window, FONT_GROUP_CALENDAR);
  }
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
}

void OnTodayChanged(HWND window) {
  AppGlobals& g = Globals();
  // Read before SelectStoredToday replaces the selection, because the invalidation below needs
  // both the old and the new weekday.
  const int oldWeekday = GetSelectedWeekday();
  SelectStoredToday(g.views.day);
  BuildStatusText();
  RefreshMarks();
  InvalidateSelectionChange(window, g.statusBar, 0, 0, GetSelectedWeekday(), oldWeekday);
  InvalidateWholeView(window, g.statusBar);
  if (FindWindowA(kListClass, nullptr)) {
    PostListRefreshIfOpen();
  } else {
    RunCalendarReminderScan();
  }
}

}  // namespace

HWND CreateStatusBar(HWND window) {
  const DWORD style = Globals().views.style->siz ? 0x50000000u : 0x50000010u;
  HWND statusBar = CreateWindowExW(0, STATUSCLASSNAMEW, L"", style, 0, 0, 0, 0, window,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)),
                                   Globals().instance, nullptr);
  Globals().statusBar = statusBar;
  return statusBar;
}

// Gives 0 when there is no bar or its rectangle cannot be read, so callers need no check of their
// own. A bar from 580 to 602 gives 22.
int StatusBarHeight() {
  RECT r{};
  if (Globals().statusBar == nullptr || !GetWindowRect(Globals().statusBar, &r)) return 0;
  return r.bottom - r.top;
}

// The message box is modal: when InitCalendarWindow calls this, the rest of the setup waits until
// the user dismisses it.
void ShowWarning(HWND window, int stringId) {
  char text[80];
  LoadSjisString(stringId, text, sizeof text);
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxW(window, WideFromSjis(text).c_str(), nullptr, MB_ICONEXCLAMATION | MB_OK);
}

void InitCalendarWindow(HWND window, HWND statusBar) {
  AppGlobals& g = Globals();
  // The first calendar fills the shared sections with the locale flag, today, the colours and the
  // holidays. Later calendars find them filled and set up only their own use of the fonts.
  if (OnlyCalendar()) {
    // Room for one character and the terminator: '0' gives localeFlag 0, any other first character
    // gives 1.
    char locale[2];
    LoadSjisString(IDS_LOCALE, locale, sizeof locale);
    g.views.mirt->localeFlag = locale[0] == '0' ? 0 : 1;
    SetTodayFromClock(*g.views.day);
    LoadCalendarColorScheme();
    SetUpFonts(window, FONT_GROUP_CALENDAR, true);
    if (!LoadHolidays(g.views.path->holidayFile, *g.views.dat)) ShowWarning(window, IDS_NO_HOLIDAY_FILE);
  } else {
    SetUpFonts(window, FONT_GROUP_CALENDAR, false);
  }
  BuildSystemMenu(window);
  // Today is the fallback both when the command line names no date and when the engine refuses it.
  // The first calendar must therefore have stored today above.
  if (!HasStartDate() || !ApplyStartDate(*g.views.day)) SelectStoredToday(g.views.day);
  RefreshMarks();
  if (OnlyCalendar()) {
    RunCalendarReminderScan();
  } else if (HWND list = FindWindowA(kListClass, nullptr)) {
    DateRecord date;
    GetSelectedDate(&date);
    // Published before the post, so that the record is already in place when the list handles the
    // refresh.
    PublishSelectedDate(*g.views.day, date);
    PostMessageA(list, WM_LIST_REFRESH, 0, 0);
  }
  BuildWeekdayLabels();
  BuildMonthCaptionText();
  if (g.views.style->top) {
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
  // Only the first calendar starts the timer here, which keeps several calendars from each
  // watching the clock.
  if (g.views.env->cdt && OnlyCalendar()) StartDateWatch(window);
  BuildStatusText();
  BuildTitles();
  SetStatusBarText(statusBar);
  SetWindowTextW(window, WideFromSjis(Texts().title).c_str());
}

void OnDateTimer(HWND window, HWND statusBar) {
  AppGlobals& g = Globals();
  if (IsTodayCurrent(*g.views.day)) return;
  // With cdt equal to 1 the new date is stored before the broadcast, so it is there when the
  // calendars react. The next tick then finds today current and returns early, giving one
  // broadcast per date change. Other values stop the timer and step this calendar's selection to
  // today.
  if (g.views.env->cdt == 1) {
    SetTodayFromClock(*g.views.day);
    EnumWindows(BroadcastTodayProc, 0);
    return;
  }
  StopDateWatch(window);
  StepSelectedDate(window, statusBar, StepToday);
}

LRESULT CALLBACK CalendarWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  AppGlobals& g = Globals();
  CalendarState& state = Calendar();
  switch (message) {
    case WM_CREATE:
      OnCreate(window);
      break;
    case WM_DESTROY:
      DestroyMenuTemplate();
      PostQuitMessage(0);
      return 0;
    case WM_SIZE:
      OnSize(window, wParam, lParam);
      break;
    case WM_ACTIVATE:
      OnActivate(window, wParam, lParam);
      break;
    case WM_PAINT:
      OnPaint(window);
      return 0;
    case WM_CLOSE:
      // Destroying the window runs WM_DESTROY: the menus go and the loop ends.
      CloseCalendar(window);
      return 0;
    case WM_SHOWWINDOW:
      OnShowWindow(window, wParam);
      break;
    case WM_WININICHANGE:
      OnSettingsChanged(window);
      break;
    case WM_CALENDAR_NEW_STATUSBAR:
      RecreateStatusBar(window);
      break;
    case WM_CONTEXTMENU:
      OnContextMenu(window, lParam);
      break;
    case WM_KEYDOWN:
      HandleKeyDown(window, g.statusBar, wParam);
      return 0;
    case WM_KEYUP:
      if (HandleKeyUp(window, wParam)) state.menuKeyPending = true;
      return 0;
    case WM_COMMAND:
      if (DispatchPopupCommand(window, g.statusBar, LOWORD(wParam))) return 0;
      break;
    // Commands that are not handled must reach DefWindowProcW, which carries out the standard ones
    // such as moving and sizing.
    case WM_SYSCOMMAND:
      if (DispatchSystemCommand(window, g.statusBar, wParam)) return 0;
      break;
    case WM_TIMER:
      OnDateTimer(window, g.statusBar);
      break;
    case WM_MOUSEMOVE:
      // Moves count only during a drag; HandlePointerPress gets the flag's address and can change
      // it.
      if (state.mouseCaptured) {
        HandlePointerPress(window, g.statusBar, message, PositionOf(lParam), &state.mouseCaptured);
      }
      break;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
      HandlePointerPress(window, g.statusBar, message, PositionOf(lParam), &state.mouseCaptured);
      break;
    case WM_LBUTTONUP:
      OnButtonUp(window, lParam);
      break;
    case WM_LBUTTONDBLCLK:
      if (!HandleDoubleClick(window, g.statusBar, PositionOf(lParam))) return 0;
      break;
    case WM_RBUTTONUP:
      OnButtonUp(window, lParam);
      // Set before the break, because DefWindowProcW turns WM_RBUTTONUP into WM_CONTEXTMENU, and
      // OnContextMenu looks for this flag.
      state.rightButtonUp = true;
      break;
    case WM_CALENDAR_RELOAD:
      OnReload(window, wParam);
      break;
    case WM_CALENDAR_TODAY:
      OnTodayChanged(window);
      break;
    case WM_CALENDAR_TIMER_START:
      // With two or more calendars left after the owner closes, instanceCount is above 0, and the
      // first test alone would leave nobody watching the date. The handover value gets past it.
      if (OnlyCalendar() || wParam == kTimerHandover) StartDateWatch(window);
      break;
    case WM_CALENDAR_TIMER_STOP:
      if (OnlyCalendar()) StopDateWatch(window);
      break;
    default:
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace mirt
