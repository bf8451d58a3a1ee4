// The footer bar: navigation buttons and the today panel, drawn as raised 3-D buttons in
// the system's button colours with black glyphs.
#ifndef MIRT_DRAWING_FOOTER_H
#define MIRT_DRAWING_FOOTER_H

#include <windows.h>

#include "drawing/month_scene.h"

namespace mirt {

// The scene's bar, above its status bar (statusHeight high).
void DrawFooterBar(HDC dc, const MonthScene& scene);
// One button at (x, y), w x h, with a glyph code of view/layout.h.
void DrawFooterButton(HDC dc, int x, int y, int w, int h, int glyph);

}  // namespace mirt

#endif
