// The window procedure of the list window (class "Quib"): it dispatches each message to a
// named handler with its parameters cracked.
#ifndef MIRT_CALENDAR_LIST_LIST_PROCEDURE_H
#define MIRT_CALENDAR_LIST_LIST_PROCEDURE_H

#include <windows.h>

namespace mirt {

// Posted by the list window to the calendar window when its keyboard asks for the day
// popup (Shift+F10, or the menu key's context-menu request): the calendar comes to the
// front and shows the popup at the selected day, as for its own keys.
constexpr UINT WM_DAY_POPUP_REQUEST = WM_APP + 0x330;

LRESULT CALLBACK ListWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace mirt

#endif
