// The place of a later calendar window among the calendars already open.
#include <gtest/gtest.h>

#include "view/cascade.h"

namespace {

using mirt::Box;
using mirt::Place;

TEST(Cascade, StepsOffExactlyCoveredPlacesAndStaysOnTheWorkArea) {
  const Box work{0, 0, 1000, 800};
  const Box wanted{100, 50, 300, 250};
  const struct {
    const char* what;
    Box wanted;
    std::vector<Place> taken;
    Place place;
  } cases[] = {
      {"no other window", wanted, {}, {100, 50}},
      {"another window elsewhere", wanted, {{300, 300}}, {100, 50}},
      {"one pixel off is not covered", wanted, {{101, 50}}, {100, 50}},
      {"one window on the place", wanted, {{100, 50}}, {120, 70}},
      {"two stacked already", wanted, {{100, 50}, {120, 70}}, {140, 90}},
      {"a gap in the stack", wanted, {{100, 50}, {140, 90}}, {120, 70}},
      {"the step would pass the bottom edge", {100, 540, 300, 250}, {{100, 540}}, {0, 0}},
      {"the step would pass the right edge", {690, 50, 300, 250}, {{690, 50}}, {0, 0}},
      {"and the corner is taken too", {690, 50, 300, 250}, {{690, 50}, {0, 0}}, {20, 20}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mirt::CascadePlace(c.wanted, c.taken, 20, work), c.place) << c.what;
  }
  // A work area offset from the origin (a task bar on the left or at the top).
  EXPECT_EQ(mirt::CascadePlace({700, 600, 300, 250}, {{700, 600}}, 20, {60, 30, 940, 800}),
            (Place{60, 30}));
}

TEST(Cascade, EveryPlaceTakenEndsAfterAsManyMoves) {
  // A work area hardly larger than the window: every move wraps to the corner and back.
  const Box work{0, 0, 320, 270};
  std::vector<Place> taken = {{0, 0}, {20, 20}};
  const Place place = mirt::CascadePlace({0, 0, 300, 250}, taken, 20, work);
  EXPECT_TRUE(place == (Place{0, 0}) || place == (Place{20, 20}));
}

}  // namespace
