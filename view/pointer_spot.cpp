// Where a mouse event lands, per handler.
#include "view/pointer_spot.h"

namespace mirt {

namespace {

// Classifies a pointer position for press, release and double click. Each handler starts from an
// ignored spot and clears that flag only once its own tests pass, so an early return may leave a
// column set in an ignored result. Callers must therefore check ignored first.
bool InColumns(int column) { return column >= 0 && column <= 6; }

bool InWeekdayBand(int y, const StyleSection& style) {
  // Both ends count, so the band takes in y = hdt + hwk, one row past its painted height. The
  // subtraction is in 64 bits because hdt comes from the settings.
  const long long offset = static_cast<long long>(y) - style.hdt;
  return offset >= 0 && offset <= style.hwk;
}

// Grid row from y at or below headerHeight; rows past 5 are the footer; -1 above the grid.
int RowAt(int y, int cellHeight, const StyleSection& style) {
  const int row = PointerRow(y, cellHeight, style);
  if (row < 0) return -1;
  return row > 5 ? kFooterRow : row;
}

}  // namespace

PointerPos PointerFromWords(long x, long y) {
  return {static_cast<int>(x & 0xFFFF), static_cast<int>(y & 0xFFFF)};
}

PointerSpot PressSpot(PointerPos p, const ViewMetrics& m, const StyleSection& style) {
  PointerSpot spot;
  if (m.cellWidth <= 0 || p.y > m.clientHeight || p.y < style.hdt) return spot;
  spot.column = PointerColumn(p.x, m.cellWidth);
  if (!InColumns(spot.column)) return spot;
  // The band is tested first, so a press on the row it shares with the grid never gets a grid row.
  if (InWeekdayBand(p.y, style)) {
    spot.weekdayBand = true;
  } else {
    spot.row = RowAt(p.y, m.cellHeight, style);
    if (spot.row < 0) return spot;
  }
  spot.ignored = false;
  return spot;
}

PointerSpot ReleaseSpot(PointerPos p, const ViewMetrics& m, const StyleSection& style) {
  PointerSpot spot;
  if (m.cellWidth <= 0 || p.y < style.hdt) return spot;
  spot.column = PointerColumn(p.x, m.cellWidth);
  if (!InColumns(spot.column)) return spot;
  spot.weekdayBand = InWeekdayBand(p.y, style);
  spot.row = RowAt(p.y, m.cellHeight, style);
  // Without this, the footer row would pass the test below and the release would not be ignored.
  if (spot.row == kFooterRow) spot.row = -1;
  spot.ignored = !spot.weekdayBand && spot.row < 0;
  return spot;
}

PointerSpot DoubleClickSpot(PointerPos p, const ViewMetrics& m, const StyleSection& style) {
  PointerSpot spot;
  if (p.y < style.headerHeight || m.cellWidth <= 0 || m.cellHeight <= 0) return spot;
  spot.column = PointerColumn(p.x, m.cellWidth);
  spot.row = RowAt(p.y, m.cellHeight, style);
  spot.ignored = false;
  return spot;
}

}  // namespace mirt
