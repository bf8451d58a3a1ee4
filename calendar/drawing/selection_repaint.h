// The repaint requests that follow a change of the selected date: exactly the changed
// cells and bands are invalidated, without erasing; the status text and title follow.
#ifndef MIRT_CALENDAR_DRAWING_SELECTION_REPAINT_H
#define MIRT_CALENDAR_DRAWING_SELECTION_REPAINT_H

#include <windows.h>

#include "view/layout.h"

namespace mirt {

// Day 0 means no day cell; equal weekdays repaint no header cell.
void InvalidateSelectionChange(HWND window, HWND statusBar, int dayA, int dayB, int weekdayA,
                               int weekdayB);
void UpdateStatusAndTitle(HWND window, HWND statusBar);
void RefreshCaptionBand(HWND window);
void InvalidateWholeView(HWND window, HWND statusBar);

// The client and cell sizes the sizing rule accepted.
ViewMetrics CurrentViewMetrics();

}  // namespace mirt

#endif
