// The calendar's system-menu entries and its two popup menus from the template "PopMenu".
#ifndef MIRT_CALENDAR_WINDOW_MENUS_H
#define MIRT_CALENDAR_WINDOW_MENUS_H

#include <windows.h>

namespace mirt {

void BuildSystemMenu(HWND window);
// Greys the entries whose command cannot act now (the undo without an import to undo) and
// enables them again once it can: when the menu opens and after every reload.
void UpdateSystemEntries();
HMENU LoadCalendarMenu();
HMENU LoadStatusMenu();
void RebuildSystemMenu();
void DestroyMenuTemplate();
void EnableSystemEntries(bool enable);
// Puts 今すぐ同期 into the system menu while a sync server is set, takes it out otherwise.
void ShowSyncEntry();
// Sets the day-off check mark, then tracks the menu at screen position (x, y).
void ShowPopupMenu(HWND window, HMENU menu, int x, int y);

}  // namespace mirt

#endif
