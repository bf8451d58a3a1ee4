// Painting the list window: a heading band per day with its separator line, a band per
// entry, in the colours of the day's class and of the selected day.
#ifndef MIRT_CALENDAR_LIST_LIST_PAINT_H
#define MIRT_CALENDAR_LIST_LIST_PAINT_H

#include <windows.h>

namespace mirt {

// List colour items.
constexpr int LIST_ITEM_BACKGROUND = 0;
constexpr int LIST_ITEM_HEADING = 1;
constexpr int LIST_ITEM_HEADING_SELECTED = 2;
constexpr int LIST_ITEM_ENTRY = 3;
constexpr int LIST_ITEM_ENTRY_SELECTED = 4;
// Entry text starts this far from the left edge.
constexpr int kEntryIndent = 10;

void PaintListWindow(HWND window);

}  // namespace mirt

#endif
