// The whole text of a list line too long for the window, in a tip over the line: shown for
// the entry under the pointer and for the entry the keys chose, gone when the line fits,
// the pointer leaves or the lines move. The list thread's only.
#ifndef MIRT_CALENDAR_LIST_LIST_LINE_TIP_H
#define MIRT_CALENDAR_LIST_LIST_LINE_TIP_H

#include <windows.h>

#include "calendar/list/list_state.h"

namespace mirt {

// Shows the whole entry of `line` when the window cuts it; hides the tip otherwise.
void ShowWholeLine(HWND window, const ListWindowState& s, int line);
void HideWholeLine();
void DestroyWholeLineTip();

}  // namespace mirt

#endif
