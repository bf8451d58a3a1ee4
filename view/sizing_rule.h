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

// The smallest day cell that still shows the month: its day number and rokuyou.
inline constexpr int kMinCellWidth = 24;
inline constexpr int kMinCellHeight = 20;

struct ClientSize {
  long long width = 0, height = 0;
  bool operator==(const ClientSize&) const = default;
};
// The whole-cell client size with cells of the smallest size.
ClientSize SmallestMonthClient(int statusHeight, const StyleSection& style);
// The largest whole-cell client size within width x height, so that the sizing rule's
// rounding up cannot take the window past them; never below the smallest.
ClientSize LargestMonthClient(int width, int height, int statusHeight, const StyleSection& style);

}  // namespace mirt

#endif
