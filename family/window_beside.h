// Where a sibling window opens when it has no place of its own yet: beside the calendar,
// never over its grid, a later one cascading from the one before, all on the work area.
#ifndef MIRT_FAMILY_WINDOW_BESIDE_H
#define MIRT_FAMILY_WINDOW_BESIDE_H

namespace mirt {

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

// A window of width x height right of `calendar`, level with its top, or left of it
// where the work area ends on the right; `cascade` windows of the family already open
// there move it `step` pixels down and right each. Where neither side has room it takes
// the side with more; it is kept on the work area (shrunk to it when larger).
ScreenRect PlaceBeside(const ScreenRect& calendar, int width, int height, const ScreenRect& work,
                       int cascade, int step);

// The rectangle moved and shrunk onto the work area.
ScreenRect KeepOnWorkArea(const ScreenRect& place, const ScreenRect& work);

// A window's stored rectangle made usable at start: a width or height below the minimum
// is raised to it, one above the maximum (at most the work area's) lowered to it; then a
// rectangle whose larger part lies outside the work area, whose top (the caption) is above
// it, or whose size was lowered, is moved onto the work area keeping its size. A
// rectangle that passes all this stays exactly as stored.
ScreenRect FitStoredPlace(const ScreenRect& stored, const ScreenRect& work, int minWidth,
                          int minHeight, int maxWidth, int maxHeight);

}  // namespace mirt

#endif
