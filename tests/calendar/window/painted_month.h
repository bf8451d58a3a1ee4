// The calendar's month as a started calendar paints it, read back from outside.
#ifndef MIRT_TESTS_CALENDAR_WINDOW_PAINTED_MONTH_H
#define MIRT_TESTS_CALENDAR_WINDOW_PAINTED_MONTH_H

#include <windows.h>

#include "tests/support/client_pixels.h"

namespace mirt::test {

bool SamePixels(const ClientPixels& a, const ClientPixels& b);

// The month as it paints it now (a paint forced from its current state, read back),
// without the status bar, a child window that paints in its own time.
ClientPixels PaintedNow(HWND window);

// The month once the window has settled: two paints 100 ms apart that agree.
ClientPixels SettledPaint(HWND window);

}  // namespace mirt::test

#endif
