// The day tooltip's place: above its cell, beside the window near the screen's top, below
// the window when nothing else fits.
#include <gtest/gtest.h>

#include "view/tip_place.h"

namespace {

using mirt::Box;
using mirt::Place;

TEST(TipPlace, ClearOfTheCellAndTheDaysAfterIt) {
  const Box work{0, 0, 1280, 1000};
  const Box window{300, 300, 400, 330};
  const struct {
    const char* what;
    Box cell, window;
    int width, height;
    Place place;
  } cases[] = {
      {"above the cell", {400, 420, 57, 40}, window, 200, 60, {400, 356}},
      {"above, just fitting at the top", {400, 64, 57, 40}, window, 200, 60, {400, 0}},
      {"above, moved left off the right edge", {1240, 420, 40, 40}, window, 200, 60, {1080, 356}},
      {"no room above: right of the window", {400, 40, 57, 40}, {300, 0, 400, 330}, 200, 60,
       {704, 40}},
      {"nor on the right: left of the window", {1000, 40, 57, 40}, {900, 0, 380, 330}, 200, 60,
       {696, 40}},
      {"nor beside: below the window", {100, 40, 57, 40}, {0, 0, 1280, 330}, 200, 60, {100, 334}},
      {"nowhere clear: at the top", {100, 40, 57, 40}, {0, 0, 1280, 990}, 200, 60, {100, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mirt::TipPlace(c.cell, c.window, c.width, c.height, work, 4), c.place) << c.what;
  }
  // A work area below a task bar at the top, and a tip too tall to stand level with the cell.
  EXPECT_EQ(mirt::TipPlace({400, 150, 57, 40}, {300, 30, 400, 330}, 200, 900, {0, 30, 1280, 970}, 4),
            (Place{704, 100}));
}

}  // namespace
