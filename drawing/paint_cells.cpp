// The grid view of a paint's scene and its selected cell.
#include "drawing/paint_cells.h"

namespace mirt {

PaintCells FindPaintCells(const MonthScene& scene) {
  PaintCells cells{{*scene.grid, scene.selected.month, scene.style->sps}, {}};
  cells.selected = FindSelectedCell(cells.view, scene.selected.day);
  return cells;
}

bool IsOrdinaryCell(const PaintCells& cells, int column, int row) {
  return IsOrdinaryCell(cells.view, column, row, cells.selected);
}

CellLook DescribeCell(const PaintCells& cells, int column, int row) {
  return DescribeCell(cells.view, column, row, cells.selected);
}

}  // namespace mirt
