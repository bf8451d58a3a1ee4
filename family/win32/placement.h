// A window's placement: read in one call, and its normal position saved at close.
#ifndef MIRT_FAMILY_WIN32_PLACEMENT_H
#define MIRT_FAMILY_WIN32_PLACEMENT_H

#include <windows.h>

#include "family/window_beside.h"

namespace mirt {

// What GetWindowPlacement reports (zeroed but for its length when the window is gone).
WINDOWPLACEMENT ReadPlacement(HWND window);
// The left and top of the window's normal position, written to the ini file's window
// position keys.
void SaveNormalPosition(HWND window, const char* ini);

ScreenRect ScreenRectOf(const RECT& r);
RECT RectOf(const ScreenRect& r);
// The work area of the monitor that holds most of the rectangle, or the nearest one.
ScreenRect WorkAreaFor(const RECT& r);

}  // namespace mirt

#endif
