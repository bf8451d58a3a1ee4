// The sizing rule of the calendar window as arithmetic: the whole-cell size a client size
// snaps to (width a multiple of 7, height the bands plus six cell rows).
#ifndef MIRT_VIEW_SIZING_RULE_H
#define MIRT_VIEW_SIZING_RULE_H

#include "family/sections_layout.h"

namespace mirt {

struct SizeSnap {
  int cellWidth = 0;
  int cellHeight = 0;
  bool fits = false;          // the client size holds whole cells already
  long long width = 0;        // the size to correct to when it does not
  long long height = 0;
};

// For a client size W x H over a status bar S high: cellWidth = W / 7, cellHeight from the
// rest below hbt + headerHeight + S - 1. The correction rounds the width up to the next
// multiple of 7 and the height to the nearer row boundary (a rest of 4 or 5 rounds up).
SizeSnap SnapClientSize(int width, int height, int statusHeight, const StyleSection& style);

}  // namespace mirt

#endif
