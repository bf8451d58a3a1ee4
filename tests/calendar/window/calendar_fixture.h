// The calendar window of the test process, started once on a folder the test writes and
// on the test clock; helpers that arrange a selected date, read the update region before
// any paint, and answer the modal boxes and menus from another thread.
#ifndef MIRT_TESTS_CALENDAR_WINDOW_CALENDAR_FIXTURE_H
#define MIRT_TESTS_CALENDAR_WINDOW_CALENDAR_FIXTURE_H

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace inputtest {

HWND Window();
HWND StatusBar();
// Writes "YYYY-MM-DD" to the test clock's file.
void SetClock(const char* date);

// Selects the date with the month rebuilt, publishes it and validates the window, so the
// next update region holds only what the action under test invalidates.
void Arrange(int year, int month, int day);
std::string SelectedText();   // "YYYY-MM-DD" of the engine's selected date
std::string PublishedText();  // the same of the Day section's published record
std::string TodayText();      // the stored today

// A client rectangle as left,top,right,bottom.
struct Rect {
  int left, top, right, bottom;
};
// The update region and an expected union of rectangles, both as their canonical list of
// bands, so that two equal regions print the same.
std::string UpdateRegionText();
std::string RegionText(const std::vector<Rect>& rects);

// The boxes every step may invalidate, from the geometry and the grid of the month shown.
Rect DayCellRect(int day);  // one pixel row taller than the cell
Rect HeaderCellRect(int weekday);
Rect CaptionRect();
Rect WholeGridRect();
// Client point inside the cell of a grid position, and in the footer bar.
POINT CellPoint(int column, int row);
int FooterY();

// The client area's pixels as painted now, 0x00RRGGBB row by row.
std::vector<unsigned> CaptureClient();
// Paints what is invalid, then the client area as a partial repaint left it and as a
// full repaint draws it: equal when the step invalidated everything it changed.
struct RepaintPair {
  std::vector<unsigned> partial, full;
};
RepaintPair PartialAndFullRepaint();

void Press(POINT p);
void Move(POINT p);
void Release(POINT p);
void DoubleClick(POINT p);
void KeyDown(WPARAM key);

// What another thread saw of the windows of a class while `action` ran here.
struct ModalSeen {
  int count = 0;  // distinct windows seen
  std::wstring text, caption;
  HWND owner = nullptr;
  RECT rect{};
  HMENU menu = nullptr;
  bool stopIcon = false;
  bool questionIcon = false;
};
// A message box ("#32770"): its text and caption are read, then `button` is clicked.
ModalSeen AnswerBox(const std::function<void()>& action, int button);
// A popup menu ("#32768"): its place and menu are read, then it is cancelled.
ModalSeen CancelMenu(const std::function<void()>& action);

}  // namespace inputtest

#endif
