// The paint objects of one month drawing besides the colour groups: the null pen of the
// fills and the black brush of the footer glyphs.
#ifndef MIRT_DRAWING_PAINT_OBJECTS_H
#define MIRT_DRAWING_PAINT_OBJECTS_H

#include <windows.h>

namespace mirt {

// The null pen and the black brush of one paint.
void CreatePaintObjects();
// Deletes only what exists, then forgets it.
void DeletePaintObjects();
// The null pen of the current paint, null outside a paint.
HPEN PaintNullPen();
// The black brush of the current paint (the footer glyphs), null outside a paint.
HBRUSH PaintBlackBrush();

}  // namespace mirt

#endif
