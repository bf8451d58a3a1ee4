// 印刷(&P)... of the system menu and Ctrl+P: the dialog over the kept choices, then the
// job on the chosen or default printer; without a printer a message says so.
#ifndef MIRT_CALENDAR_PRINT_PRINT_COMMAND_H
#define MIRT_CALENDAR_PRINT_PRINT_COMMAND_H

#include <windows.h>

namespace mirt {

void RunPrintCommand(HWND window);

}  // namespace mirt

#endif
