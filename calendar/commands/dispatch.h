// The dispatch of the calendar's commands (the IDM_ identifiers of resources/resource_ids.h)
// from the popup menus (WM_COMMAND) and the system menu (WM_SYSCOMMAND).
#ifndef MIRT_CALENDAR_COMMANDS_DISPATCH_H
#define MIRT_CALENDAR_COMMANDS_DISPATCH_H

#include <windows.h>

#include "resources/resource_ids.h"

namespace mirt {

// True when the identifier was handled.
bool DispatchPopupCommand(HWND window, int command);
bool DispatchSystemCommand(HWND window, unsigned command);

}  // namespace mirt

#endif
