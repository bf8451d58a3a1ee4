// Selection and commands by the keyboard: the key table's actions for a key going down,
// and the menu key going up.
#ifndef MIRT_CALENDAR_WINDOW_INPUT_KEYS_H
#define MIRT_CALENDAR_WINDOW_INPUT_KEYS_H

#include <windows.h>

namespace mirt {

void HandleKeyDown(HWND window, UINT key);
// True for the menu key.
bool HandleKeyUp(HWND window, UINT key);

}  // namespace mirt

#endif
