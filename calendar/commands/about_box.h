// The about box "ABOUTDLG": the program's picture, name and version.
#ifndef MIRT_CALENDAR_COMMANDS_ABOUT_BOX_H
#define MIRT_CALENDAR_COMMANDS_ABOUT_BOX_H

#include <windows.h>

namespace mirt {

// Runs the box modally; returns 1 when it is closed.
INT_PTR RunAboutBox(HWND owner);

}  // namespace mirt

#endif
