// The displayed month as a paint sees it: the grid view of the drawn scene, and the
// selected day's cell found once per paint.
#ifndef MIRT_DRAWING_PAINT_CELLS_H
#define MIRT_DRAWING_PAINT_CELLS_H

#include "view/cell_kinds.h"

namespace mirt {

GridView PaintGrid();
const SelectedCell& PaintSelectedCell();
void FindSelectedCell();
bool IsOrdinaryCell(int column, int row);

}  // namespace mirt

#endif
