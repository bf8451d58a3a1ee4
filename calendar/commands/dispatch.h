// The calendar's command identifiers and their dispatch from the popup menus (WM_COMMAND)
// and the system menu (WM_SYSCOMMAND).
#ifndef MIRT_CALENDAR_COMMANDS_DISPATCH_H
#define MIRT_CALENDAR_COMMANDS_DISPATCH_H

#include <windows.h>

namespace mirt {

enum CommandId {
  CMD_PREV_MONTH_CALENDAR = 101,
  CMD_NEXT_MONTH_CALENDAR = 102,
  CMD_JUMP = 103,
  CMD_EDIT_FILE = 104,
  CMD_OPTIONS = 105,
  CMD_HELP = 113,
  CMD_ABOUT = 114,
  CMD_CLOSE_ALL = 115,
  CMD_SCHEDULE = 901,
  CMD_BIRTHDAY = 903,
  CMD_DAY_OFF = 904,
  CMD_YEARLY = 905,
  CMD_MONTHLY = 906,
  CMD_MONTHLY_LATER = 907,
  CMD_MONTHLY_EARLIER = 908,
  CMD_WEEKLY = 909
};

// 1 when the identifier was handled.
int DispatchPopupCommand(HWND window, HWND statusBar, int command);
int DispatchSystemCommand(HWND window, HWND statusBar, unsigned command);

}  // namespace mirt

#endif
