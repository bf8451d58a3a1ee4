// Selection by mouse and keyboard, and the repaint requests that follow a change of the
// selected date: exactly the changed cells and bands are invalidated, without erasing.
#ifndef MIRT_VIEW_WIN32_INPUT_H
#define MIRT_VIEW_WIN32_INPUT_H

#include <windows.h>

#include "view/layout.h"

namespace mirt {

// Left or right press, and every mouse move while *mouseCaptured. pos in client pixels;
// each coordinate counts as its unsigned 16-bit word.
void HandlePointerPress(HWND window, HWND statusBar, UINT message, POINT pos, bool* mouseCaptured);
void HandlePointerRelease(HWND window, HWND statusBar, POINT pos);
// Nonzero when the default processing should also run.
int HandleDoubleClick(HWND window, HWND statusBar, POINT pos);
void HandleKeyDown(HWND window, HWND statusBar, WPARAM key);
// 1 for the menu key, else 0.
int HandleKeyUp(HWND window, WPARAM key);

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
