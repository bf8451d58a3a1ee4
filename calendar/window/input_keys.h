// Selection and commands by the keyboard: the key table's actions for a key going down,
// the menu key going up, and Shift+F10.
#ifndef MIRT_CALENDAR_WINDOW_INPUT_KEYS_H
#define MIRT_CALENDAR_WINDOW_INPUT_KEYS_H

#include <windows.h>

namespace mirt {

void HandleKeyDown(HWND window, UINT key);
// Shift+F10 (as a system key or not): the day popup at the selected day; true when it was.
bool HandleContextMenuKey(HWND window, UINT key);
// The day popup at the selected day's cell, as the keyboard opens it.
void ShowDayPopupAtSelectedDay(HWND window);
// True for the menu key.
bool HandleKeyUp(HWND window, UINT key);

}  // namespace mirt

#endif
