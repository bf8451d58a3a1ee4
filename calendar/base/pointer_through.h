// A tooltip the pointer passes through: the window under it gets the pointer's moves and
// presses, so a tip never stands between the user and what it describes.
#ifndef MIRT_CALENDAR_BASE_POINTER_THROUGH_H
#define MIRT_CALENDAR_BASE_POINTER_THROUGH_H

#include <windows.h>

namespace mirt {

// Makes the window answer every hit test as transparent.
void LetPointerThrough(HWND window);

}  // namespace mirt

#endif
