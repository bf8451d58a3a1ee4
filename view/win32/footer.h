// The footer bar: navigation buttons and the today panel, drawn as raised 3-D buttons in
// the system's button colours with black glyphs.
#ifndef MIRT_VIEW_WIN32_FOOTER_H
#define MIRT_VIEW_WIN32_FOOTER_H

#include <windows.h>

namespace mirt {

void DrawFooterBar(HDC dc, int statusHeight);
// One button at (x, y), w x h, with a glyph code of view/layout.h.
void DrawFooterButton(HDC dc, int x, int y, int w, int h, int glyph);

}  // namespace mirt

#endif
