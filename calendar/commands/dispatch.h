// The dispatch of the calendar's commands (the IDM_ identifiers of resources/resource_ids.h)
// from the popup menus (WM_COMMAND) and the system menu (WM_SYSCOMMAND).
#ifndef MIRT_CALENDAR_COMMANDS_DISPATCH_H
#define MIRT_CALENDAR_COMMANDS_DISPATCH_H

#include <windows.h>

#include "resources/resource_ids.h"

namespace mirt {

// WM_COMMAND (a popup's item) or WM_SYSCOMMAND (the system menu and its submenus) with its
// wParam; true when the command was the calendar's and was run, false to leave it to the
// default procedure.
bool DispatchCommand(HWND window, UINT message, WPARAM wParam);
// The same for each message, by the command's identifier.
bool DispatchPopupCommand(HWND window, int command);
bool DispatchSystemCommand(HWND window, unsigned command);

}  // namespace mirt

#endif
