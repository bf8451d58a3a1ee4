// Placing a sibling window beside the calendar: right of it, left where the work area
// ends, cascading, and always on the work area.
#include <gtest/gtest.h>

#include "family/window_beside.h"

namespace mirt {
namespace {

// Right and bottom edges lie outside a rectangle, so windows that only touch do not overlap: 100
// to 400 and 400 to 700 share no column.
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
    // The window is 300 by 330 and a cascade step is 24. With the calendar at 900 to 1200 the
    // right side would end at 1500, past 1280, so the window goes to 900 - 300 = 600, and one step
    // on to 576. A top of 800 would end at 1130, so it rises to 670.
    const ScreenRect place = PlaceBeside(c.calendar, 300, 330, work, c.cascade, 24);
    EXPECT_EQ(place.left, c.place.left);
    EXPECT_EQ(place.top, c.place.top);
    EXPECT_EQ(place.right, c.place.right);
    EXPECT_EQ(place.bottom, c.place.bottom);
    // Checked only where the right side has room; in the last case the window has to cover part of
    // the calendar.
    if (c.cascade == 0 && c.calendar.right + 300 <= work.right)
      EXPECT_FALSE(Overlap(place, c.calendar));
  }
  // Larger than the work area: shrunk to it.
  const ScreenRect big = PlaceBeside({0, 0, 100, 100}, 5000, 5000, work, 0, 24);
  EXPECT_EQ(big.left, 0);
  EXPECT_EQ(big.Width(), 1280);
  EXPECT_EQ(big.Height(), 1000);
}

TEST(WindowBeside, StoredPlacesAreMadeUsable) {
  const ScreenRect work{0, 30, 1280, 1000};  // below a task bar at the top
  struct Case {
    const char* what;
    ScreenRect stored;
    ScreenRect place;
  } cases[] = {
      {"on the screen: as stored", {100, 100, 400, 430}, {100, 100, 400, 430}},
      {"half of it off the right edge stays", {1130, 100, 1430, 430}, {1130, 100, 1430, 430}},
      {"a strip in the corner: moved in at its size", {1267, 987, 1567, 1317}, {980, 670, 1280, 1000}},
      {"far above and left", {-5000, -5000, -4700, -4670}, {0, 30, 300, 360}},
      {"the caption above the work area", {100, 10, 400, 340}, {100, 30, 400, 360}},
      {"too low: raised where it stands", {100, 100, 400, 217}, {100, 100, 400, 300}},
      {"too narrow and low", {100, 100, 120, 120}, {100, 100, 250, 300}},
      {"larger than the maximum: lowered, kept on the area", {50, 40, 1350, 1081}, {50, 40, 1250, 1000}},
      {"far larger", {0, 0, 2000, 2000}, {0, 30, 1200, 990}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Sizes are held between 150 by 200 and 1200 by 960. A window with 150 of its 300 columns
    // visible stays, one with 13 is moved in. Stored as 1300 by 1041 at 50, 40, it shrinks to 1200
    // by 960 and just ends at the bottom, 1000.
    const ScreenRect place = FitStoredPlace(c.stored, work, 150, 200, 1200, 960);
    EXPECT_EQ(place.left, c.place.left);
    EXPECT_EQ(place.top, c.place.top);
    EXPECT_EQ(place.right, c.place.right);
    EXPECT_EQ(place.bottom, c.place.bottom);
  }
  // A minimum larger than the work area gives way to it.
  const ScreenRect tiny = FitStoredPlace({0, 0, 10, 10}, {0, 0, 100, 80}, 150, 200, 5000, 5000);
  // The work area is the stronger limit: the minimum of 150 by 200 ends up as 100 by 80.
  EXPECT_EQ(tiny.Width(), 100);
  EXPECT_EQ(tiny.Height(), 80);
}

}  // namespace
}  // namespace mirt
