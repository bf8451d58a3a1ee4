// The list window's procedure: creation, refresh and rebuild, sizing, painting, scrolling,
// keys, activation, the options entry of the system menu, closing and destruction.
#include "calendar/list/list_procedure.h"

#include <windows.h>
#include <windowsx.h>

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "calendar/base/siblings.h"
#include "calendar/list/list_colors.h"
#include "calendar/list/list_entry_open.h"
#include "calendar/list/list_lifetime.h"
#include "calendar/list/list_line_tip.h"
#include "calendar/list/list_paint.h"
#include "calendar/list/list_probe.h"
#include "calendar/list/list_scrolling.h"
#include "calendar/list/list_settings.h"
#include "calendar/list/list_state.h"
#include "calendar/list/tune_player.h"
#include "drawing/font_section.h"
#include "engine/mirtcore.h"
#include "family/win32/customiser_link.h"
#include "family/win32/family_messages.h"
#include "family/win32/placement.h"
#include "family/win32/wide_text.h"
#include "list/list_builder.h"
#include "list/list_scroll.h"
#include "resources/resource_ids.h"
#include "schedule/range_settings.h"

namespace mirt {

namespace {

// The list's fonts made for its window from the completed Font section.
void MakeListFonts(HWND window) {
  ListWindowState& s = ListState();
  const AppGlobals& g = Globals();
  s.fonts = FontSet();
  HDC dc = GetDC(window);
  s.fonts = MakeFontSet(dc, *g.views.font, FONT_GROUP_LIST, {g.cellWidth, g.cellHeight});
  ReleaseDC(window, dc);
}

// The list is built from copies of the Day and Ovl sections, so a date the calendar
// publishes during a rebuild cannot mix two dates in one list.
void BuildLines(ListWindowState& s, const DaySection& day) {
  AppGlobals& g = Globals();
  OvlSection ovl = *g.views.ovl;
  SharedViews views = g.views;
  views.day = const_cast<DaySection*>(&day);
  views.ovl = &ovl;
  BuildListContent(views, s.content, &ListBirthdayTune());
}

void SetListTitle(HWND window, const DateRecord& selected) {
  AppGlobals& g = Globals();
  char text[256] = "";
  FormatDate(&selected, text, sizeof text, g.views.mirt->localeFlag,
             &g.views.dateTp->listFormats.codes[0][0], 1);
  SetWindowTextW(window, WideFromSjis(text).c_str());
}

void Rebuild(HWND window) {
  ListWindowState& s = ListState();
  AppGlobals& g = Globals();
  s.headingHeight = UsableLineHeight(g.views.font->listLineHeight[0]);
  s.entryHeight = UsableLineHeight(g.views.font->listLineHeight[1]);
  s.topLine = 0;
  s.chosenLine = -1;  // the lines are new
  HideWholeLine();
  const DaySection day = *g.views.day;
  SetListTitle(window, day.selected);
  BuildLines(s, day);
  s.initialTopLine = s.content.TopLineOrEnd();
  s.topLine = s.initialTopLine;
  SetListScrollRange();
  s.separatorPen = CreatePen(PS_SOLID, 1, ListSeparatorColor());
}

void AddOptionsEntry(HWND window) {
  HMENU menu = GetSystemMenu(window, FALSE);
  InsertMenuW(menu, 6, MF_BYPOSITION | MF_STRING, IDM_OPTIONS,
              LoadWideString(IDS_OPTIONS).c_str());
  InsertMenuW(menu, 7, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

void OnCreate(HWND window) {
  ListWindowState& s = ListState();
  AppGlobals& g = Globals();
  s.content = {};
  LoadListColors();
  SetUpFontSection(window, FONT_GROUP_LIST, true, g.views);
  MakeListFonts(window);
  s.scrollBar = CreateWindowExW(0, L"scrollbar", L"Scroll",
                                WS_CHILD | WS_VISIBLE | SBS_VERT | SBS_RIGHTALIGN, 0, 0, 0, 0,
                                window, nullptr, GetModuleHandleW(nullptr), nullptr);
  AddOptionsEntry(window);
  FillOvlSection(ReadRangeSettings(SystemProfileStore(), *g.views.path), *g.views.ovl);
  s.nullPen = CreatePen(PS_NULL, 0, 0);
  Rebuild(window);
  if (g.views.style->listTopmost == 1)
    SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void OnRefresh(HWND window) {
  // Refreshes queued behind this one asked for dates published since: one rebuild for the
  // latest serves them all, so a burst of steps ends in one rebuild, not one per step.
  MSG queued;
  while (PeekMessageW(&queued, window, WM_LIST_REFRESH, WM_LIST_REFRESH, PM_REMOVE)) {
  }
  ListWindowState& s = ListState();
  const AppGlobals& g = Globals();
  CompleteFontSection(window, *g.views.font, FONT_GROUP_LIST);
  MakeListFonts(window);
  DeleteObject(s.separatorPen);
  s.separatorPen = nullptr;
  Rebuild(window);
  // A refresh only shows the bar; a bar left visible is hidden by the next size change or
  // upward scroll that finds everything fitting.
  if (!ListScrollBarHidden(0, s.visibleLines, s.LineCount(), s.initialTopLine))
    ShowWindow(s.scrollBar, SW_SHOW);
  InvalidateRect(window, nullptr, TRUE);
}

void OnSize(HWND window, int width, int height) {
  ListWindowState& s = ListState();
  WINDOWPLACEMENT placement = ReadPlacement(window);
  const RECT& r = placement.rcNormalPosition;
  SaveWindowSize(r.right - r.left, r.bottom - r.top, ListIniPath().c_str());
  s.listClientWidth = width;
  s.listClientHeight = height;
  const int barWidth = GetSystemMetrics(SM_CXHSCROLL);
  MoveWindow(s.scrollBar, width - barWidth, 0, barWidth, height, TRUE);
  s.visibleLines = VisibleListLines(height, s.headingHeight);
  UpdateListScrollBar();
}

// With "con", the calendar follows the list window to the front, right behind it.
void OnActivate(HWND window, UINT activation, HWND other) {
  if (Globals().views.env->con == 0 || activation == WA_INACTIVE) return;
  HWND calendar = FindWindowA(kCalendarClass, nullptr);
  if (calendar == nullptr || calendar == other) return;
  // A topmost calendar behind a list that is not would lose its topmost state (top=1); it
  // stands in front of every ordinary window already, which is what the rule is for.
  const bool calendarTopmost = (GetWindowLongW(calendar, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  const bool listTopmost = (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (calendarTopmost && !listTopmost) return;
  // Asynchronous: the calendar may be another thread or process and must not be waited on.
  SetWindowPos(calendar, window, 0, 0, 0, 0,
               SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS);
}

// True when the command was the list's.
bool OnSysCommand(UINT command) {
  if (command != IDM_OPTIONS) return false;
  ListWindowState& s = ListState();
  KeepCustomiser(s.customiserProcess,
                 StartCustomiser(*Globals().views.path, CustomiserPage::List,
                                 FindWindowA(kListClass, nullptr), Globals().views.mirt->localeFlag));
  return true;
}

void OnClose(HWND window) {
  CancelCustomiser(ListState().customiserProcess, CustomiserPage::List,
                   Globals().views.mirt->localeFlag);
  if (Globals().views.env->sav != 0) {
    SaveNormalPosition(window, ListIniPath().c_str());
    ListState().geometryLoaded = false;
  }
  DestroyWindow(window);
}

// The pointer over a cut entry shows it whole; the leave is asked for once per entry.
void OnMouseMove(HWND window, int y) {
  ListWindowState& s = ListState();
  if (!s.leaveTracked) {
    TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
    s.leaveTracked = TrackMouseEvent(&track) != FALSE;
  }
  ShowWholeLine(window, s, ListLineAt(s, y));
}

void OnMouseLeave() {
  ListState().leaveTracked = false;
  HideWholeLine();
}

void OnDestroy() {
  ListWindowState& s = ListState();
  DestroyWholeLineTip();
  s.content = {};
  DeleteObject(s.separatorPen);
  DeleteObject(s.nullPen);
  s.separatorPen = s.nullPen = nullptr;
  s.scrollBar = nullptr;
  s.fonts = FontSet();
  ListWindowClosed();
  PostQuitMessage(0);
}

// Shift+F10 asks the calendar for the day popup; true when it did.
bool OnContextKeyDown(UINT key) {
  if (key != VK_F10 || GetKeyState(VK_SHIFT) >= 0) return false;
  PostMessageW(Globals().mainWindow, WM_DAY_POPUP_REQUEST, 0, 0);
  return true;
}

// The keyboard's request, (-1, -1), asks the calendar for the day popup; true when it did.
// A right click goes on to the default procedure (the caption's system menu).
bool OnContextMenu(POINT at) {
  if (at.x != -1 || at.y != -1) return false;
  PostMessageW(Globals().mainWindow, WM_DAY_POPUP_REQUEST, 0, 0);
  return true;
}

HWND WindowOf(LPARAM lParam) { return reinterpret_cast<HWND>(lParam); }

}  // namespace

LRESULT CALLBACK ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE: OnCreate(window); return 0;
    case WM_LIST_REFRESH: OnRefresh(window); return 0;
    case WM_SIZE: OnSize(window, LOWORD(lParam), HIWORD(lParam)); return 0;
    case WM_PAINT: PaintListWindow(window); return 0;
    case WM_VSCROLL: OnListVScroll(window, LOWORD(wParam), HIWORD(wParam), WindowOf(lParam)); return 0;
    case WM_KEYDOWN:
      if (OnContextKeyDown(static_cast<UINT>(wParam))) return 0;
      if (OnListKeyDown(window, static_cast<UINT>(wParam))) return 0;
      break;
    case WM_SYSKEYDOWN:
      if (OnContextKeyDown(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_CONTEXTMENU:
      if (OnContextMenu({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)})) return 0;
      break;
    case WM_MOUSEMOVE: OnMouseMove(window, static_cast<short>(HIWORD(lParam))); return 0;
    case WM_MOUSELEAVE: OnMouseLeave(); return 0;
    case WM_LBUTTONDBLCLK: OpenEntryAt(window, ListState(), static_cast<short>(HIWORD(lParam))); return 0;
    case WM_ACTIVATE: OnActivate(window, LOWORD(wParam), WindowOf(lParam)); break;
    case WM_SYSCOMMAND:
      if (OnSysCommand(static_cast<UINT>(wParam))) return 0;
      break;
    case WM_CLOSE:
    case WM_LIST_CLOSE: OnClose(window); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    // The test probe's answer is the message's result.
    case WM_LIST_PROBE: return AnswerListProbe(lParam);
    default: break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace mirt
