// The life of a calendar process: class "Mirt", first or later instance, the main window
// at the stored geometry and its creation sequence, the message loop, and the close
// protocol.
#include "calendar/window/calendar_window.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "calendar/base/calendar_state.h"
#include "calendar/base/date_watch.h"
#include "calendar/base/message_boxes.h"
#include "calendar/base/resource_text.h"
#include "calendar/base/scheme_load.h"
#include "calendar/base/window_texts.h"
#include "calendar/commands/dispatch.h"
#include "calendar/commands/family_leftovers.h"
#include "calendar/commands/help.h"
#include "calendar/commands/missing_folders.h"
#include "calendar/drawing/paint_calendar.h"
#include "calendar/list/list_window.h"
#include "calendar/window/menus.h"
#include "calendar/window/sizing.h"
#include "calendar/window/status_bar.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/start_date.h"
#include "family/win32/ansi_path.h"
#include "family/win32/customiser_link.h"
#include "family/win32/enumerations.h"
#include "family/win32/family_messages.h"
#include "family/win32/folder_refusal.h"
#include "family/win32/os_version.h"
#include "family/win32/placement.h"
#include "family/win32/shared_sections.h"
#include "family/win32/show_path_refusal.h"
#include "family/win32/wide_text.h"
#include "family/win32/window_class.h"
#include "holidays/holiday_table.h"
#include "resources/resource_ids.h"
#include "schedule/day_marks.h"
#include "view/cascade.h"

namespace mirt {

namespace {

BOOL CALLBACK CollectCalendarPlace(HWND window, LPARAM places) {
  if (!WindowClassName(window).Is(kCalendarClass) || !IsWindowVisible(window)) return TRUE;
  RECT r{};
  GetWindowRect(window, &r);
  reinterpret_cast<std::vector<Place>*>(places)->push_back({r.left, r.top});
  return TRUE;
}

// A later calendar at the stored place would hide one already there: it opens stepped by
// the caption height, on the work area. The stored place itself stays as it is.
Place LaterCalendarPlace(int x, int y, int width, int height) {
  std::vector<Place> taken;
  EnumWindows(CollectCalendarPlace, reinterpret_cast<LPARAM>(&taken));
  RECT work{};
  if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0))
    work = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  return CascadePlace({x, y, width, height}, taken, GetSystemMetrics(SM_CYCAPTION),
                      {work.left, work.top, work.right - work.left, work.bottom - work.top});
}

void RegisterCalendarClass(HINSTANCE instance, WNDPROC windowProc) {
  RegisterFamilyClass(instance, kCalendarClassW, windowProc, CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS,
                      L"Mirt");
}

struct CalendarSearch {
  HWND self;
  HWND found;
};

BOOL CALLBACK FindOtherCalendar(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<CalendarSearch*>(param);
  if (window != search->self && WindowClassName(window).Is(kCalendarClass)) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

// A calendar window other than `self` (null: any).
HWND OtherCalendarWindow(HWND self) {
  CalendarSearch search{self, nullptr};
  EnumWindows(FindOtherCalendar, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Two calendars started at once: the one that creates the mutex first is the first
// instance; the other waits until its window exists (the sections are filled by then)
// and opens them as a later instance.
bool OpenAfterFirstInstance(AppGlobals& g) {
  for (int i = 0; i < 200 && OtherCalendarWindow(nullptr) == nullptr; ++i) Sleep(50);
  return OpenSharedSections(g);
}

// The calendar's locale flag before the sections exist: its string table's.
int ResourceLocaleFlag() {
  char locale[2] = "";
  LoadSjisString(IDS_LOCALE, locale, sizeof locale);
  return locale[0] == '0' ? 0 : 1;
}

bool CreateOrOpenSections(AppGlobals& g, const char* programFile) {
  if (OtherCalendarWindow(nullptr) != nullptr) return OpenSharedSections(g);
  // The first calendar composes every file name from its own path, written in the code
  // page (its short form if need be); a folder whose name cannot be written is told once,
  // and the calendar ends before it reads or writes anything.
  AnsiPath own;
  if (programFile == nullptr) {
    own = ModulePathInAnsi(g.instance);
    if (!own.usable) {
      ShowUnwritableFolder(nullptr, ResourceLocaleFlag(), FolderOf(own.wide), true);
      return false;
    }
    programFile = own.ansi.c_str();
  }
  if (!ClaimFirstInstance(g)) return OpenAfterFirstInstance(g);
  std::vector<std::string> refused;
  if (!CreateSharedSections(g, programFile, &refused)) {
    ShowPathRefusal(nullptr, true, refused, ResourceLocaleFlag());
    return false;
  }
  if (!refused.empty()) ShowPathRefusal(nullptr, false, refused, ResourceLocaleFlag());
  return true;
}

bool StillRunning(HANDLE handle) {
  return handle != nullptr && WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
}

// Closes the list window and waits until its thread has ended.
void CloseListThread(AppGlobals& g) {
  if (!StillRunning(g.listThread)) return;
  while (WaitForSingleObject(g.listThread, 0) == WAIT_TIMEOUT) {
    if (HWND list = FindWindowA(kListClass, nullptr)) SendMessageA(list, WM_CLOSE, 0, 0);
    WaitForSingleObject(g.listThread, 100);
  }
  CloseHandle(g.listThread);
  g.listThread = nullptr;
}

// The first calendar fills the family's shared state: the locale flag, today, the
// colours, the fonts from their file and the holidays; a later one makes its fonts.
void TakeFamilyState(HWND window) {
  AppGlobals& g = Globals();
  if (!IsOnlyCalendar()) {
    SetUpCalendarFonts(window, false);
    return;
  }
  char locale[2];
  LoadSjisString(IDS_LOCALE, locale, sizeof locale);
  g.views.mirt->localeFlag = locale[0] == '0' ? 0 : 1;
  SetTodayFromClock(*g.views.day);
  RemoveFamilyLeftovers(*g.views.path);
  LoadCalendarColorScheme();
  SetUpCalendarFonts(window, true);
  if (!LoadHolidays(g.views.path->holidayFile, *g.views.dat)) ShowWarning(window, IDS_NO_HOLIDAY_FILE);
  TellMissingDataFolders(window);
}

// The command line's start date, or today, and its month's marks.
void SelectStartDate() {
  AppGlobals& g = Globals();
  if (!HasStartDate() || !ApplyStartDate(*g.views.day)) SelectStoredToday(g.views.day);
  RefreshDayMarks(g.views, Calendar().grid);
}

// The first calendar runs the reminder scan; a later one has an open list follow its date.
void StartOrFollowList() {
  AppGlobals& g = Globals();
  if (IsOnlyCalendar()) {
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
  if (g.views.env->cdt && IsOnlyCalendar()) StartDateWatch(window);
}

void ShowStatusAndTitle(HWND window) {
  BuildStatusText();
  BuildTitles();
  SetStatusBarText();
  SetWindowTextW(window, WideFromSjis(Texts().title).c_str());
}

}  // namespace

bool IsOnlyCalendar() { return Globals().views.mirt->instanceCount == 0; }

void SetUpCalendarWindow(HWND window) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
  AppGlobals& g = Globals();
  g.mainWindow = window;
  CreateStatusBar(window);
  TakeFamilyState(window);
  BuildSystemMenu(window);
  SelectStartDate();
  StartOrFollowList();
  BuildWeekdayLabels();
  BuildMonthCaptionText();
  ApplyWindowOptions(window);
  ShowStatusAndTitle(window);
  g.calendarMenu = LoadCalendarMenu();
  g.statusMenu = LoadStatusMenu();
}

HWND StartCalendarInstance(AppGlobals& g, WNDPROC windowProc, int showCommand,
                           const char* programFile) {
  if (g.instance == nullptr) g.instance = GetModuleHandleA(nullptr);
  RegisterCalendarClass(g.instance, windowProc);
  if (!CreateOrOpenSections(g, programFile)) return nullptr;
  return CreateCalendarWindow(showCommand, g);
}

HWND CreateCalendarWindow(int showCommand, AppGlobals& g) {
  const StyleSection& style = *g.views.style;
  if (g.views.mirt->instanceCount == 0) {
    LoadWindowGeometry(WINDOW_CALENDAR, g.views.path->calendarIni, style.siz);
  } else {
    InitWindowGeometry(WINDOW_CALENDAR);
  }
  int x = GetWindowLeft(WINDOW_CALENDAR);
  int y = GetWindowTop(WINDOW_CALENDAR);
  int width = GetWindowWidth(WINDOW_CALENDAR);
  int height = GetWindowHeight(WINDOW_CALENDAR);
  if (g.views.mirt->instanceCount != 0) {
    const Place place = LaterCalendarPlace(x, y, width, height);
    x = place.left;
    y = place.top;
  }
  const bool sizable = style.siz != 0;
  if (IsOldNt() && !sizable) {
    width -= 2;
    height -= 2;
  } else {
    width -= 2 * GetSystemMetrics(sizable ? SM_CXFRAME : SM_CXDLGFRAME);
    height -= 2 * GetSystemMetrics(sizable ? SM_CYFRAME : SM_CYDLGFRAME);
  }
  // WS_EX_ACCEPTFILES: a dropped .ics file is imported (without loading the shell now).
  g.mainWindow = CreateWindowExW(WS_EX_ACCEPTFILES, kCalendarClassW, L"Mirt",
                                 static_cast<DWORD>(style.windowStyle),
                                 x, y, width, height, nullptr, nullptr, g.instance, nullptr);
  if (g.mainWindow == nullptr) return nullptr;
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  placement.showCmd = static_cast<UINT>(showCommand);
  placement.rcNormalPosition = UsableStoredPlace(g.mainWindow, {x, y, x + width, y + height});
  SetWindowPlacement(g.mainWindow, &placement);
  UpdateWindow(g.mainWindow);
  return g.mainWindow;
}

int RunCalendarMessageLoop() {
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    AppGlobals& g = Globals();
    if (msg.hwnd != nullptr && msg.hwnd == g.statusBar) {
      if (msg.message == WM_LBUTTONDBLCLK) {
        DispatchSystemCommand(g.mainWindow, IDM_JUMP);
      } else if (msg.message == WM_RBUTTONUP) {
        Calendar().rightButtonUp = true;
        Calendar().rightButtonOnStatusBar = true;
      }
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return static_cast<int>(msg.wParam);
}

bool CloseCalendar(HWND window) {
  AppGlobals& g = Globals();
  CalendarState& state = Calendar();
  CloseListThread(g);
  CancelCustomiser(state.customizerProcess, CustomiserPage::Calendar, g.views.mirt->localeFlag);
  if (g.mutex) ReleaseMutex(g.mutex);

  // A calendar alone on the desktop is the last one even when a killed calendar never
  // lowered the count.
  HWND other = OtherCalendarWindow(window);
  bool last = other == nullptr || g.views.mirt->instanceCount == 0;
  if (!last) last = LeaveInstanceCount(g);
  if (other == nullptr) g.views.mirt->instanceCount = 0;

  if (last) {
    if (g.views.env->sav) SaveNormalPosition(window, g.views.path->calendarIni);
    EnumWindows(CloseFamilyProc, reinterpret_cast<LPARAM>(g.mainWindow));
    DeleteCalendarFonts();
    QuitHelp(window);
    if (g.views.env->cdt) StopDateWatch(window);
    if (g.mutex) WaitForSingleObject(g.mutex, INFINITE);
  } else if (DateWatchRunning()) {
    // Someone must still notice midnight: hand the watch to a remaining calendar.
    StopDateWatch(window);
    PostMessageA(other, WM_CALENDAR_TIMER_START, kTimerHandover, 0);
  }
  if (g.statusBar) DestroyWindow(g.statusBar);
  g.statusBar = nullptr;
  DestroyWindow(window);
  return true;
}

}  // namespace mirt
