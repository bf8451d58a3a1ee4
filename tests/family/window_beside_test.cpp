// Placing a sibling window beside the calendar: right of it, left where the work area
// ends, cascading, and always on the work area.
#include <gtest/gtest.h>

#include "family/window_beside.h"

namespace mirt {
namespace {

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(WindowBeside, RightOrLeftOfTheCalendarCascadingOnTheWorkArea) {
  const ScreenRect work{0, 0, 1280, 1000};
  struct Case {
    const char* what;
    ScreenRect calendar;
    int cascade;
    ScreenRect place;
  } cases[] = {
      {"right of it", {100, 100, 400, 430}, 0, {400, 100, 700, 430}},
      {"the second cascades", {100, 100, 400, 430}, 1, {424, 124, 724, 454}},
      {"left where the right side has no room", {900, 100, 1200, 430}, 0, {600, 100, 900, 430}},
      {"the left one cascades away from it", {900, 100, 1200, 430}, 1, {576, 124, 876, 454}},
      {"kept on the work area at the bottom", {100, 800, 400, 1130}, 0, {400, 670, 700, 1000}},
      {"no room on either side: the wider side, on the area", {-50, 0, 1100, 300}, 0,
       {980, 0, 1280, 330}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenRect place = PlaceBeside(c.calendar, 300, 330, work, c.cascade, 24);
    EXPECT_EQ(place.left, c.place.left);
    EXPECT_EQ(place.top, c.place.top);
    EXPECT_EQ(place.right, c.place.right);
    EXPECT_EQ(place.bottom, c.place.bottom);
    if (c.cascade == 0 && c.calendar.right + 300 <= work.right)
      EXPECT_FALSE(Overlap(place, c.calendar));
  }
  // Larger than the work area: shrunk to it.
  const ScreenRect big = PlaceBeside({0, 0, 100, 100}, 5000, 5000, work, 0, 24);
  EXPECT_EQ(big.left, 0);
  EXPECT_EQ(big.Width(), 1280);
  EXPECT_EQ(big.Height(), 1000);
}

}  // namespace
}  // namespace mirt
