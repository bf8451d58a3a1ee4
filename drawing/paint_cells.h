// The grid view of a paint's scene and its selected cell.
#ifndef MIRT_DRAWING_PAINT_CELLS_H
#define MIRT_DRAWING_PAINT_CELLS_H

#include "drawing/month_scene.h"
#include "view/cell_kinds.h"

namespace mirt {

struct PaintCells {
  GridView view;
  SelectedCell selected;
};

// The scene's grid for the scene's selected month, and its selected cell.
PaintCells FindPaintCells(const MonthScene& scene);
bool IsOrdinaryCell(const PaintCells& cells, int column, int row);
CellLook DescribeCell(const PaintCells& cells, int column, int row);

}  // namespace mirt

#endif
