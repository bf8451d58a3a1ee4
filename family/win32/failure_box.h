// The message box that tells the user what failed and why, owned by the window that asked.
#ifndef MIRT_FAMILY_WIN32_FAILURE_BOX_H
#define MIRT_FAMILY_WIN32_FAILURE_BOX_H

#include <windows.h>

#include <string>

namespace mirt {

// The system's own text for an error code (in the user's language), without its line end.
std::wstring SystemErrorText(unsigned long code);

// Shows the Shift-JIS text and, when `systemError` is not 0, the system's reason on a line
// of its own: a stop icon, an OK button and the system's default caption.
void ShowFailureBox(HWND owner, const std::string& sjisText, unsigned long systemError);

}  // namespace mirt

#endif
