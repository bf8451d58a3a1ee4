// Drawing a month into a device context: the footer bar, the caption band, the weekday
// band and the day grid with its relief and texts, from a scene the caller fills. The
// calendar's paint and the customiser's preview both draw through it.
#ifndef MIRT_DRAWING_PAINT_H
#define MIRT_DRAWING_PAINT_H

#include <windows.h>

#include "drawing/month_scene.h"

namespace mirt {

// Draws with the calendar's fonts (fonts.h group 0, made beforehand) and makes and deletes
// its own pens and brushes. A scene without its sections, grid or labels draws nothing.
void DrawMonth(HDC dc, const MonthScene& scene);

}  // namespace mirt

#endif
