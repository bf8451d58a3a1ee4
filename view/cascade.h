// Where a later calendar window goes so that it does not lie exactly on another calendar:
// stepped down and right, kept on the work area.
#ifndef MIRT_VIEW_CASCADE_H
#define MIRT_VIEW_CASCADE_H

#include <vector>

#include "view/layout.h"

namespace mirt {

struct Place {
  int left = 0, top = 0;
  bool operator==(const Place&) const = default;
};

// The place for a window of `wanted` (outer box): its own when no window of `taken` stands
// at exactly that place, else moved by `step` right and down until free. A move that would
// take the window past the right or bottom edge of `work` starts again at the work area's
// top left corner, so the window stays where the user can reach it; after as many moves as
// there are windows (and one more) the last place is taken whatever it covers.
Place CascadePlace(const Box& wanted, const std::vector<Place>& taken, int step, const Box& work);

}  // namespace mirt

#endif
