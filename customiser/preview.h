// The colour page's sample: a few days of a month (or of the list) painted in the colours
// the page holds now.
#ifndef MIRT_CUSTOMISER_PREVIEW_H
#define MIRT_CUSTOMISER_PREVIEW_H

#include <windows.h>

#include "customiser/session.h"

namespace mirt {

// A child window of the page at (x, y, w, h) in dialog units.
HWND CreatePreview(HWND page, int id, int x, int y, int w, int h, Session& s, int group);

}  // namespace mirt

#endif
