// Where a press, a release and a double click land, and what each ignores.
#include <gtest/gtest.h>

#include "view/pointer_spot.h"

namespace mirt {
namespace {

// hdt 20, hwk 20 (the grid starts at 40), 40 x 30 cells, a client of 280 x 260.
struct Geometry {
  StyleSection style{};
  ViewMetrics m{280, 260, 40, 30};
  Geometry() {
    style.hdt = 20;
    style.hwk = 20;
    style.headerHeight = 40;
  }
};

std::string Describe(const PointerSpot& s) {
  if (s.ignored) return "ignored";
  std::string text = "col " + std::to_string(s.column);
  if (s.weekdayBand) text += " band";
  if (s.row >= 0) text += " row " + std::to_string(s.row);
  return text;
}

TEST(PointerSpot, Press) {
  Geometry g;
  struct Case {
    int x, y;
    const char* spot;
  } cases[] = {
      {0, 19, "ignored"},             // caption band
      {0, 20, "col 0 band"},          {38, 40, "col 0 band"},  // y - hdt = hwk is the band
      {39, 41, "col 1 row 0"},        // the rightmost pixel counts for the next column
      {279, 41, "ignored"},           // (279 + 1) / 40 = 7
      {0, 70, "col 0 row 1"},         {0, 219, "col 0 row 5"},
      {0, 220, "col 0 row 6"},        {0, 260, "col 0 row 6"},  // footer bar
      {0, 261, "ignored"},            // below the client area
      {0xFFFF, 41, "ignored"},        // left of the window during a capture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(Describe(PressSpot({c.x, c.y}, g.m, g.style)), c.spot);
  }
}

TEST(PointerSpot, PressWithoutCells) {
  Geometry g;
  g.m.cellWidth = 0;
  EXPECT_TRUE(PressSpot({5, 25}, g.m, g.style).ignored);
  g.m.cellWidth = 40;
  g.m.cellHeight = 0;  // only the weekday band is left
  EXPECT_EQ(Describe(PressSpot({5, 25}, g.m, g.style)), "col 0 band");
  EXPECT_TRUE(PressSpot({5, 45}, g.m, g.style).ignored);
}

TEST(PointerSpot, Release) {
  Geometry g;
  struct Case {
    int x, y;
    const char* spot;
  } cases[] = {
      {0, 19, "ignored"},
      {0, 30, "col 0 band"},
      {0, 40, "col 0 band row 0"},  // headerHeight counts for the band and for row 0
      {0, 41, "col 0 row 0"},
      {239, 219, "col 6 row 5"},
      {0, 230, "ignored"},          // the footer bar
      {0, 5000, "ignored"},         // no client-height test, but past the grid
      {279, 50, "ignored"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    EXPECT_EQ(Describe(ReleaseSpot({c.x, c.y}, g.m, g.style)), c.spot);
  }
}

TEST(PointerSpot, DoubleClick) {
  Geometry g;
  EXPECT_TRUE(DoubleClickSpot({0, 39}, g.m, g.style).ignored);
  EXPECT_EQ(Describe(DoubleClickSpot({0, 40}, g.m, g.style)), "col 0 row 0");
  EXPECT_EQ(Describe(DoubleClickSpot({279, 100}, g.m, g.style)), "col 7 row 2");
  EXPECT_EQ(Describe(DoubleClickSpot({279, 240}, g.m, g.style)), "col 7 row 6");
  g.m.cellHeight = 0;
  EXPECT_TRUE(DoubleClickSpot({0, 100}, g.m, g.style).ignored);
}

TEST(PointerSpot, WordsAreUnsigned) {
  const PointerPos p = PointerFromWords(-1, -2);
  EXPECT_EQ(p.x, 0xFFFF);
  EXPECT_EQ(p.y, 0xFFFE);
  EXPECT_EQ(PointerFromWords(0x12345, 7).x, 0x2345);
}

}  // namespace
}  // namespace mirt
