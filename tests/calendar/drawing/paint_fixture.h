// The calendar window of the paint tests, started once in the test process on a folder the
// test writes (default colours, 40-pixel cells), and its client area captured into a DIB.
#ifndef MIRT_TESTS_CALENDAR_DRAWING_PAINT_FIXTURE_H
#define MIRT_TESTS_CALENDAR_DRAWING_PAINT_FIXTURE_H

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/client_pixels.h"
#include "tests/support/grid_lookup.h"

namespace painttest {

HWND Window();
std::string FixtureDir();

// Selects the date with its month rebuilt and the texts renewed; no marks come from files.
void Arrange(int year, int month, int day);
// Invalidates the whole client area and paints it now.
void Repaint();

// The client area's pixels as COLORREF values.
struct Shot : mirt::test::ClientPixels {
  // How many pixels of the rectangle [left, right) x [top, bottom) have the colour.
  int Count(int left, int top, int right, int bottom, COLORREF colour) const;
};
Shot Capture();

// Client rectangle of a grid cell.
RECT CellRect(int column, int row);
// Column and row of a day of the displayed month.
using mirt::test::FindDay;

}  // namespace painttest

#endif
