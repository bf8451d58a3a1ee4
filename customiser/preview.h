// The colour page's sample, in the values the pages hold now: the month drawn with the
// calendar's own drawing code, or a few lines of the list.
#ifndef MIRT_CUSTOMISER_PREVIEW_H
#define MIRT_CUSTOMISER_PREVIEW_H

#include <windows.h>

#include "customiser/session.h"

namespace mirt {

// A child window of the page at (x, y, w, h) in dialog units.
HWND CreatePreview(HWND page, int id, int x, int y, int w, int h, Session& s, int group);
// The fonts are made again at the next paint (after a font page's change).
void RemakePreviewFonts(HWND preview);

}  // namespace mirt

#endif
