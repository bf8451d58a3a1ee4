// A window's placement: read in one call, and its normal position saved at close.
#ifndef MIRT_FAMILY_WIN32_PLACEMENT_H
#define MIRT_FAMILY_WIN32_PLACEMENT_H

#include <windows.h>

namespace mirt {

// What GetWindowPlacement reports (zeroed but for its length when the window is gone).
WINDOWPLACEMENT ReadPlacement(HWND window);
// The left and top of the window's normal position, written to the ini file's window
// position keys.
void SaveNormalPosition(HWND window, const char* ini);

}  // namespace mirt

#endif
