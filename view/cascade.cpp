// Cascading a later calendar window off the windows already there.
#include "view/cascade.h"

#include <algorithm>

namespace mirt {

Place CascadePlace(const Box& wanted, const std::vector<Place>& taken, int step, const Box& work) {
  Place place{wanted.left, wanted.top};
  auto isTaken = [&](const Place& p) { return std::find(taken.begin(), taken.end(), p) != taken.end(); };
  // The bound ends the search even when every tried place is taken, for instance with a step of 0.
  for (std::size_t moves = 0; moves <= taken.size() && isTaken(place); ++moves) {
    place.left += step;
    place.top += step;
    // With a right edge of 1000, a 300-wide window moved to 710 would reach 1010, so it restarts.
    if (place.left + wanted.width > work.Right() || place.top + wanted.height > work.Bottom())
      place = {work.left, work.top};
  }
  return place;
}

}  // namespace mirt
