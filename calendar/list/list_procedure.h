// The window procedure of the list window (class "Quib"): it dispatches each message to a
// named handler with its parameters cracked.
#ifndef MIRT_CALENDAR_LIST_LIST_PROCEDURE_H
#define MIRT_CALENDAR_LIST_LIST_PROCEDURE_H

#include <windows.h>

namespace mirt {

LRESULT CALLBACK ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace mirt

#endif
