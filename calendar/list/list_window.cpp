// The list thread and its window: starting the thread, registering and creating the window
// at the list's stored geometry, the message loop, and the calendar's reminder scan.
#include "calendar/list/list_window.h"

#include <process.h>

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/list/list_lifetime.h"
#include "calendar/list/list_procedure.h"
#include "calendar/list/list_settings.h"
#include "calendar/list/list_state.h"
#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/win32/family_messages.h"
#include "family/win32/family_mutex.h"
#include "family/win32/placement.h"
#include "family/win32/window_class.h"
#include "schedule/reminder_scan.h"

namespace mirt {

namespace {

// A list thread whose window is gone only posts its quit and returns; the next one waits
// that long at most, so the two never share the window state.
constexpr DWORD kEndingThreadWait = 5000;
// How long a list thread that finds the list mutex owned waits for the owner's window.
constexpr DWORD kClaimWait = 5000;
constexpr DWORD kClaimPoll = 10;
// A window of a few lines: a day's heading and some of its entries.
constexpr int kSmallestListWidth = 160;
constexpr int kSmallestListHeight = 120;

void RegisterListClass(HINSTANCE instance) {
  RegisterFamilyClass(instance, kListClassW, ListWindowProc, CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS,
                      L"Mirt");
}

// The desktop's one list window belongs to the thread that owns the list mutex. A thread
// that finds it owned brings the owner's window forward and has it refresh instead; while
// the owner's window is still on its way (or already gone, its thread ending) it waits for
// the one or the other.
bool ClaimListWindow(HANDLE claim) {
  if (claim == nullptr) return true;  // no mutex to be had: one window per process still holds
  for (DWORD waited = 0; waited < kClaimWait; waited += kClaimPoll) {
    const DWORD result = WaitForSingleObject(claim, 0);
    if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED) return true;
    if (HWND owner = FindWindowA(kListClass, nullptr)) {
      SetForegroundWindow(owner);
      PostMessageA(owner, WM_LIST_REFRESH, 0, 0);
      return false;
    }
    Sleep(kClaimPoll);
  }
  return false;
}

// The stored place made usable: at least the smallest size below, at most the work area,
// and moved onto it when mostly off it or with its caption above it (FitStoredPlace).
RECT UsableListPlace(int left, int top, int width, int height) {
  const RECT stored{left, top, left + width, top + height};
  const ScreenRect work = WorkAreaFor(stored);
  return RectOf(FitStoredPlace(ScreenRectOf(stored), work, kSmallestListWidth, kSmallestListHeight,
                               work.Width(), work.Height()));
}

}  // namespace

unsigned __stdcall ListThreadMain(void*) {
  HANDLE claim = CreateMutexA(nullptr, FALSE, kListWindowMutex);
  const bool claimed = ClaimListWindow(claim);
  if (claimed && CreateListWindow() != nullptr) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  } else {
    ListWindowClosed();
  }
  if (claim != nullptr) {
    if (claimed) ReleaseMutex(claim);
    CloseHandle(claim);
  }
  return 0;
}

HWND CreateListWindow() {
  HINSTANCE instance = GetModuleHandleW(nullptr);
  RegisterListClass(instance);
  ListWindowState& s = ListState();
  if (!s.geometryLoaded) {
    LoadWindowGeometry(WINDOW_LIST, ListIniPath().c_str(), 1);
    s.geometryLoaded = true;
  }
  const RECT place = UsableListPlace(GetWindowLeft(WINDOW_LIST), GetWindowTop(WINDOW_LIST),
                                     GetWindowWidth(WINDOW_LIST), GetWindowHeight(WINDOW_LIST));
  const int x = place.left, y = place.top;
  const int width = place.right - place.left, height = place.bottom - place.top;
  HWND window = CreateWindowExW(0, kListClassW, L"Quib",
                                WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN, x, y,
                                width, height, nullptr, nullptr, instance, nullptr);
  if (window == nullptr) return nullptr;
  SetForegroundWindow(window);
  WINDOWPLACEMENT placement = ReadPlacement(window);
  placement.showCmd = SW_SHOWDEFAULT;
  placement.rcNormalPosition = {x, y, x + width, y + height};
  SetWindowPlacement(window, &placement);
  UpdateWindow(window);
  return window;
}

void StartListThread() {
  if (ListWindowOpenOrStarting()) return;
  AppGlobals& g = Globals();
  if (g.listThread != nullptr) {
    WaitForSingleObject(g.listThread, kEndingThreadWait);
    CloseHandle(g.listThread);
    g.listThread = nullptr;
  }
  ListWindowStarting();
  const uintptr_t thread = _beginthreadex(nullptr, 0, ListThreadMain, nullptr, 0, nullptr);
  if (thread == 0) {
    ListWindowClosed();
    return;
  }
  g.listThread = reinterpret_cast<HANDLE>(thread);
}

void RunCalendarReminderScan() {
  RunReminderScan(Globals().views, SystemProfileStore(), [] { StartListThread(); });
}

void ShowListWindow(int open) {
  DateRecord date;
  GetSelectedDate(&date);
  PublishSelectedDate(*Globals().views.day, date);
  if (HWND list = FindWindowA(kListClass, nullptr)) {
    if (open != 0) SetForegroundWindow(list);
    PostMessageA(list, WM_LIST_REFRESH, 0, 0);
    return;
  }
  if (open != 0) StartListThread();
}

}  // namespace mirt
