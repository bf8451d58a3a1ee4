// The displayed month as one paint sees it: the grid view of the scene, and the selected
// day's cell found once per paint.
#ifndef MIRT_DRAWING_PAINT_CELLS_H
#define MIRT_DRAWING_PAINT_CELLS_H

#include "drawing/month_scene.h"
#include "view/cell_kinds.h"

namespace mirt {

struct PaintCells {
  GridView view;
  SelectedCell selected;
};

// The scene's grid for the engine's selected month, and its selected cell.
PaintCells FindPaintCells(const MonthScene& scene);
bool IsOrdinaryCell(const PaintCells& cells, int column, int row);
CellLook DescribeCell(const PaintCells& cells, int column, int row);

}  // namespace mirt

#endif
