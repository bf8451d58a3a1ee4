// Placements read and saved the same way by every window of the family.
#include "family/win32/placement.h"

#include "engine/mirtcore.h"

namespace mirt {

// Reads window placements, saves the restored position, and converts between the system's RECT and
// the family's ScreenRect, the form in which work areas are returned.
WINDOWPLACEMENT ReadPlacement(HWND window) {
  WINDOWPLACEMENT placement{};
  // GetWindowPlacement fails unless the length is set first.
  placement.length = sizeof placement;
  GetWindowPlacement(window, &placement);
  return placement;
}

void SaveNormalPosition(HWND window, const char* ini) {
  const WINDOWPLACEMENT placement = ReadPlacement(window);
  // The normal position is the restored one, so a window closed while minimised or maximised does
  // not save that state's coordinates.
  SaveWindowPosition(placement.rcNormalPosition.left, placement.rcNormalPosition.top, ini);
}

ScreenRect ScreenRectOf(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
          static_cast<int>(r.bottom)};
}

RECT RectOf(const ScreenRect& r) { return {r.left, r.top, r.right, r.bottom}; }

ScreenRect WorkAreaFor(const RECT& r) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &monitor))
    return ScreenRectOf(monitor.rcWork);
  // Without monitor information, the primary monitor's work area is used, wherever the rectangle
  // lies.
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return ScreenRectOf(work);
}

}  // namespace mirt
