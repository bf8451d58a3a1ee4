// Drawing a month into a device context: the footer bar, the caption band, the weekday
// band and the day grid with its relief and texts, from a scene made by MakeMonthScene.
// The calendar's paint, the customiser's preview and a printed page draw through it.
#ifndef MIRT_DRAWING_PAINT_H
#define MIRT_DRAWING_PAINT_H

#include <windows.h>

#include "drawing/month_scene.h"

namespace mirt {

// Draws with the scene's fonts at the scene's scale; its pens and brushes live for the
// call. A scene without its sections, grid, fonts or labels draws nothing.
void DrawMonth(HDC dc, const MonthScene& scene);

}  // namespace mirt

#endif
