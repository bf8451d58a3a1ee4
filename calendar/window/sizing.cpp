// The sizing rule: the client area holds whole cells (width a multiple of 7, height the
// bands plus six rows), corrected by at most five resizes in a row.
#include "calendar/window/sizing.h"

#include <algorithm>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/window_texts.h"
#include "calendar/window/menus.h"
#include "engine/mirtcore.h"
#include "family/win32/enumerations.h"
#include "calendar/window/status_bar.h"
#include "family/win32/placement.h"
#include "view/sizing_rule.h"

namespace mirt {

namespace {

int FrameWidth(bool sizable) {
  return GetSystemMetrics(sizable ? SM_CXFRAME : SM_CXDLGFRAME);
}
int FrameHeight(bool sizable) {
  return GetSystemMetrics(sizable ? SM_CYFRAME : SM_CYDLGFRAME);
}

int ScreenInt(long long value) { return static_cast<int>(std::clamp<long long>(value, 1, 0x7FFF)); }

// The layout takes the client area the window really has: a size the system did not give
// (a window larger than the screen, say) is never laid out or painted.
bool AcceptRealClient(HWND window, int statusHeight) {
  AppGlobals& g = Globals();
  RECT client{};
  GetClientRect(window, &client);
  if (client.right == g.clientWidth && client.bottom == g.clientHeight) return false;
  g.clientWidth = client.right;
  g.clientHeight = client.bottom;
  const SizeSnap snap = SnapClientSize(g.clientWidth, g.clientHeight, statusHeight, *g.views.style);
  g.cellWidth = snap.cellWidth;
  g.cellHeight = snap.cellHeight;
  Calendar().sizeRetryCount = 0;
  return true;
}

}  // namespace

RECT UsableStoredPlace(HWND window, const RECT& stored) {
  const ScreenRect work = WorkAreaFor(stored);
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  const int frameWidth = frame.right - frame.left, frameHeight = frame.bottom - frame.top;
  const StyleSection& style = *Globals().views.style;
  const ClientSize smallest = SmallestMonthClient(StatusBarHeight(), style);
  const ClientSize largest = LargestMonthClient(work.Width() - frameWidth,
                                                work.Height() - frameHeight, StatusBarHeight(),
                                                style);
  const ScreenRect fitted = FitStoredPlace(
      ScreenRectOf(stored), work, ScreenInt(smallest.width + frameWidth), ScreenInt(smallest.height + frameHeight),
      ScreenInt(largest.width + frameWidth), ScreenInt(largest.height + frameHeight));
  if (fitted.left == stored.left && fitted.top == stored.top && fitted.right == stored.right &&
      fitted.bottom == stored.bottom) {
    return stored;
  }
  // A rectangle moved or sized here gets the whole-cell size the sizing rule would give it
  // at once, so that its rounding up cannot take it off the work area again.
  const SizeSnap snap = SnapClientSize(fitted.Width() - frameWidth, fitted.Height() - frameHeight,
                                       StatusBarHeight(), style);
  const int width = snap.fits ? fitted.Width() : ScreenInt(snap.width + frameWidth);
  const int height = snap.fits ? fitted.Height() : ScreenInt(snap.height + frameHeight);
  return RectOf(
      KeepOnWorkArea({fitted.left, fitted.top, fitted.left + width, fitted.top + height}, work));
}

bool ApplySizingRule(HWND window, UINT sizeType, int width, int height, int statusHeight) {
  AppGlobals& g = Globals();
  CalendarState& state = Calendar();
  ApplyWindowTitle(window);
  if (sizeType == SIZE_MINIMIZED) {
    if (!state.minimized) {
      EnableSystemEntries(false);
      if (g.views.mirt->instanceCount == 0 && g.views.env->miw) EnumWindows(ShowHideFamilyProc, 0);
      state.minimized = true;
    }
    return false;
  }
  if (state.minimized) {
    EnableSystemEntries(true);
    if (g.views.mirt->instanceCount == 0) EnumWindows(ShowHideFamilyProc, 1);
    state.minimized = false;
  }
  g.clientWidth = width;
  g.clientHeight = height;
  const SizeSnap snap = SnapClientSize(g.clientWidth, g.clientHeight, statusHeight, *g.views.style);
  g.cellWidth = snap.cellWidth;
  g.cellHeight = snap.cellHeight;

  const bool restored = sizeType == SIZE_RESTORED;
  if (snap.fits || state.sizeRetryCount >= 5 || !restored) {
    // Whole cells, or an odd size accepted: after five corrections, or maximized.
    state.sizeRetryCount = 0;
    if (restored) StoreWindowSize(window);
    return true;
  }
  // A target outside what a window can be (settings far out of range) is not chased.
  const long long targetWidth = snap.width;
  const long long targetHeight = snap.height;
  if (targetWidth < 0 || targetHeight < 0 || targetWidth > 0x7FFF || targetHeight > 0x7FFF) {
    state.sizeRetryCount = 0;
    StoreWindowSize(window);
    return true;
  }
  g.clientWidth = static_cast<int>(targetWidth);
  g.clientHeight = static_cast<int>(targetHeight);
  state.sizeRetryCount += 1;
  if (ResizeToClient(window, g.views.style->siz != 0)) {
    // The correction's own size message has run the rule again by now, unless the system
    // kept the window as it was.
    return AcceptRealClient(window, statusHeight);
  }
  state.sizeRetryCount = 0;
  AcceptRealClient(window, statusHeight);
  return true;
}

BOOL ResizeToClient(HWND window, bool /*sizable*/) {
  // The system's own rule for the window's real styles: the frame metrics alone do not
  // describe every frame.
  RECT outer = {0, 0, Globals().clientWidth, Globals().clientHeight};
  const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
  AdjustWindowRectEx(&outer, style, FALSE, exStyle);
  return SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                      SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void StoreWindowSize(HWND window) {
  WINDOWPLACEMENT placement = ReadPlacement(window);
  const bool sizable = Globals().views.style->siz != 0;
  const int width = placement.rcNormalPosition.right - placement.rcNormalPosition.left +
                    2 * FrameWidth(sizable);
  const int height = placement.rcNormalPosition.bottom - placement.rcNormalPosition.top +
                     2 * FrameHeight(sizable);
  SaveWindowSize(width, height, Globals().views.path->calendarIni);
  SetWindowWidth(WINDOW_CALENDAR, width);
  SetWindowHeight(WINDOW_CALENDAR, height);
}

}  // namespace mirt
