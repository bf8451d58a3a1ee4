// The list window's scroll bar: scroll codes from the bar and the keys, its range and
// position after a rebuild, and when it shows.
#ifndef MIRT_CALENDAR_LIST_LIST_SCROLLING_H
#define MIRT_CALENDAR_LIST_LIST_SCROLLING_H

#include <windows.h>

namespace mirt {

void OnListVScroll(HWND window, int code, int thumbPosition, HWND from);
// Up and Down choose the previous or next entry, Page Up and Page Down a page away, Home
// and End the first and last, the list scrolling to show it; Enter opens the chosen
// entry's editor. False for any other key.
bool OnListKeyDown(HWND window, UINT key);
// Range 0..lineCount and the position topLine.
void SetListScrollRange();
// Shows the bar, or hides it when everything fits from the selected day on at line 0.
void UpdateListScrollBar();

}  // namespace mirt

#endif
