// Placements read and saved the same way by every window of the family.
#include "family/win32/placement.h"

#include "engine/mirtcore.h"

namespace mirt {

WINDOWPLACEMENT ReadPlacement(HWND window) {
  WINDOWPLACEMENT placement{};
  placement.length = sizeof placement;
  GetWindowPlacement(window, &placement);
  return placement;
}

void SaveNormalPosition(HWND window, const char* ini) {
  const WINDOWPLACEMENT placement = ReadPlacement(window);
  SaveWindowPosition(placement.rcNormalPosition.left, placement.rcNormalPosition.top, ini);
}

}  // namespace mirt
