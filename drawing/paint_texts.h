// The text phase of a month drawing: caption, weekday names, rokuyou labels and day
// numbers of the scene, measured and drawn through the wide API from Shift-JIS.
#ifndef MIRT_DRAWING_PAINT_TEXTS_H
#define MIRT_DRAWING_PAINT_TEXTS_H

#include <windows.h>

#include "drawing/colors.h"
#include "drawing/month_scene.h"
#include "drawing/paint_cells.h"

namespace mirt {

// Caption, weekday names, rokuyou labels (in "font5", none with `rok` off) and day numbers.
void DrawMonthTexts(HDC dc, const MonthScene& scene, const PaintCells& cells,
                    const PaintColors& colors);

}  // namespace mirt

#endif
