// Placing a sibling window beside the calendar.
#include "family/window_beside.h"

#include <algorithm>

namespace mirt {

// The size is limited before the position, because the furthest left and top depend on it. On a
// work area from 0 to 1000, a place from 900 to 1200 keeps its width of 300 and moves to 700.
ScreenRect KeepOnWorkArea(const ScreenRect& place, const ScreenRect& work) {
  const int width = std::clamp(place.Width(), 1, std::max(1, work.Width()));
  const int height = std::clamp(place.Height(), 1, std::max(1, work.Height()));
  const int left = std::clamp(place.left, work.left, std::max(work.left, work.right - width));
  const int top = std::clamp(place.top, work.top, std::max(work.top, work.bottom - height));
  return {left, top, left + width, top + height};
}

ScreenRect FitStoredPlace(const ScreenRect& stored, const ScreenRect& work, int minWidth,
                          int minHeight, int maxWidth, int maxHeight) {
  const int widest = std::max(1, std::min(maxWidth, work.Width()));
  const int highest = std::max(1, std::min(maxHeight, work.Height()));
  // On a work area narrower than minWidth the work area wins, which also keeps the clamp's lower
  // bound from passing its upper one.
  const int width = std::clamp(stored.Width(), std::min(minWidth, widest), widest);
  const int height = std::clamp(stored.Height(), std::min(minHeight, highest), highest);
  const ScreenRect sized{stored.left, stored.top, stored.left + width, stored.top + height};
  const long long shownWidth =
      std::max(0, std::min(sized.right, work.right) - std::max(sized.left, work.left));
  const long long shownHeight =
      std::max(0, std::min(sized.bottom, work.bottom) - std::max(sized.top, work.top));
  // Exactly half showing still counts as inside. A 400 x 300 window with 150 columns visible gives
  // 90000 < 120000 and is moved. The products are 64-bit so that large stored rectangles do not
  // overflow.
  const bool mostlyOutside =
      2 * shownWidth * shownHeight < static_cast<long long>(width) * height;
  const bool lowered = width < stored.Width() || height < stored.Height();
  if (!mostlyOutside && !lowered && sized.top >= work.top) return sized;
  return KeepOnWorkArea(sized, work);
}

ScreenRect PlaceBeside(const ScreenRect& calendar, int width, int height, const ScreenRect& work,
                       int cascade, int step) {
  // A negative cascade counts as none.
  const int shift = std::max(0, cascade) * step;
  const int roomRight = work.right - calendar.right;
  const int roomLeft = calendar.left - work.left;
  int left;
  // The room must hold the shift too: 300 free pixels take a width of 250 shifted by 40, but not
  // by 60.
  if (roomRight >= width + shift)
    left = calendar.right + shift;
  else if (roomLeft >= width + shift)
    left = calendar.left - width - shift;
  else
    left = roomRight >= roomLeft ? calendar.right + shift : calendar.left - width - shift;
  const int top = calendar.top + shift;
  // Where neither side had room, this pulls the window back onto the work area.
  return KeepOnWorkArea({left, top, left + width, top + height}, work);
}

}  // namespace mirt
