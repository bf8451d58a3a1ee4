// The grid view of the drawn scene and the paint's selected cell.
#include "drawing/paint_cells.h"

#include "drawing/month_scene.h"
#include "engine/mirtcore.h"

namespace mirt {
namespace {

const MonthGrid kNoGrid{};
SelectedCell selectedCell;

}  // namespace

GridView PaintGrid() {
  const MonthScene& scene = DrawnScene();
  return {scene.grid != nullptr ? *scene.grid : kNoGrid, GetSelectedMonth(),
          scene.style != nullptr ? scene.style->sps : 0};
}
const SelectedCell& PaintSelectedCell() { return selectedCell; }
void FindSelectedCell() { selectedCell = FindSelectedCell(PaintGrid(), IsSelectedDay); }
bool IsOrdinaryCell(int column, int row) { return IsOrdinaryCell(PaintGrid(), column, row, selectedCell); }

}  // namespace mirt
