// The sizing rule of the calendar window as arithmetic.
#include "view/sizing_rule.h"

#include <algorithm>

#include "view/layout.h"

namespace mirt {

SizeSnap SnapClientSize(int width, int height, int statusHeight, const StyleSection& style) {
  SizeSnap snap;
  const CellSize cell = CellSizeFor(width, height, statusHeight, style);
  snap.cellWidth = cell.width;
  snap.cellHeight = cell.height;
  // 64 bits: the settings may hold any int32.
  const long long base = static_cast<long long>(style.hbt) + style.headerHeight + statusHeight - 1;
  long long targetWidth = cell.width == 0 ? 6 : 7LL * cell.width;
  long long targetHeight = base + 6LL * cell.height;
  snap.fits = width == targetWidth && height == targetHeight;
  if (width != targetWidth) targetWidth += 7;
  if (height > targetHeight + 3) targetHeight += 6;
  snap.width = targetWidth;
  snap.height = targetHeight;
  return snap;
}

namespace {

// The bands above and below the six rows; 64 bits, as the settings may hold any int32.
long long FixedBands(int statusHeight, const StyleSection& style) {
  return static_cast<long long>(style.hbt) + style.headerHeight + statusHeight - 1;
}

}  // namespace

ClientSize SmallestMonthClient(int statusHeight, const StyleSection& style) {
  return {7LL * kMinCellWidth, FixedBands(statusHeight, style) + 6LL * kMinCellHeight};
}

ClientSize LargestMonthClient(int width, int height, int statusHeight, const StyleSection& style) {
  const long long bands = FixedBands(statusHeight, style);
  const long long cellWidth = std::max<long long>(kMinCellWidth, width / 7);
  const long long cellHeight = std::max<long long>(kMinCellHeight, (height - bands) / 6);
  return {7 * cellWidth, bands + 6 * cellHeight};
}

}  // namespace mirt
