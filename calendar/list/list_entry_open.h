// A double click on an entry of the list window, or Enter on the chosen one, opens the
// editor of the file and day that hold it, on that entry.
#ifndef MIRT_CALENDAR_LIST_LIST_ENTRY_OPEN_H
#define MIRT_CALENDAR_LIST_LIST_ENTRY_OPEN_H

#include <windows.h>

#include "calendar/list/list_state.h"

namespace mirt {

// The line drawn at client y (as the painting lays the lines out from topLine), or -1.
int ListLineAt(const ListWindowState& s, int y);
// The client y where a line is drawn, -1 for a line above topLine, below the client area
// or past the list.
int ListLineTop(const ListWindowState& s, int line);

// Opens the editor of the entry on that line; nothing for a heading or no line.
void OpenEntryLine(const ListWindowState& s, int line);
// A double click at client y: the entry there becomes the chosen one and opens; nothing
// for a heading or empty space.
void OpenEntryAt(HWND window, ListWindowState& s, int y);

}  // namespace mirt

#endif
