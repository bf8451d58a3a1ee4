// The state of the list window: its lines, scroll position, sizes, child and pens. One set
// per process (there is at most one list window); the list thread owns it while a window is
// open, and the geometry flag and the customiser handle outlive the window.
#ifndef MIRT_CALENDAR_LIST_LIST_STATE_H
#define MIRT_CALENDAR_LIST_LIST_STATE_H

#include <windows.h>

#include "drawing/font_set.h"
#include "list/list_content.h"

namespace mirt {

struct ListWindowState {
  ListContent content;
  int topLine = 0;
  int initialTopLine = 0;  // the first heading on or after the selected date, or lineCount
  int chosenLine = -1;     // the entry chosen by the keys or a double click, -1 none
  int visibleLines = 0;
  int listClientWidth = 0;
  int listClientHeight = 0;
  int headingHeight = 1;
  int entryHeight = 1;
  HWND scrollBar = nullptr;
  HPEN separatorPen = nullptr;
  HPEN nullPen = nullptr;
  FontSet fonts;  // the list's two fonts, made for its window
  HANDLE customiserProcess = nullptr;
  bool geometryLoaded = false;
  bool leaveTracked = false;  // the pointer's leave is asked for

  int LineCount() const { return content.LineCount(); }
};

ListWindowState& ListState();

}  // namespace mirt

#endif
