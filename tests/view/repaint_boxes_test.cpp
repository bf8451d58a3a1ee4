// The rectangles a selection change invalidates.
#include <gtest/gtest.h>

#include <vector>

#include "view/repaint_boxes.h"

namespace mirt {
namespace {

struct Geometry {
  StyleSection style{};
  ViewMetrics m{280, 260, 40, 30};
  MonthGrid grid;
  Geometry() {
    style.hdt = 20;
    style.hwk = 22;
    style.headerHeight = 42;
    grid.dayCell[3] = {2, 0};
    grid.dayCell[4] = {3, 0};
    grid.dayCell[11] = {3, 1};
    grid.dayCell[31] = {6, 5};
  }
};

TEST(RepaintBoxes, DaysAndHeaders) {
  Geometry g;
  // Tuesday the 3rd to Wednesday the 4th: two header cells down to the grid's top, then
  // the two day cells each one pixel row taller.
  SelectionRepaint r = SelectionChangeBoxes(g.m, g.style, g.grid, 4, 3, 3, 2);
  ASSERT_EQ(r.count, 4);
  EXPECT_EQ(r.boxes[0], (Box{120, 20, 40, 22}));
  EXPECT_EQ(r.boxes[1], (Box{80, 20, 40, 22}));
  EXPECT_EQ(r.boxes[2], (Box{120, 42, 40, 31}));
  EXPECT_EQ(r.boxes[3], (Box{80, 42, 40, 31}));
  EXPECT_TRUE(r.daysChanged);

  // A week step: no header cell.
  r = SelectionChangeBoxes(g.m, g.style, g.grid, 11, 4, 0, 0);
  ASSERT_EQ(r.count, 2);
  EXPECT_EQ(r.boxes[0], (Box{120, 72, 40, 31}));
  EXPECT_EQ(r.boxes[1], (Box{120, 42, 40, 31}));

  // Equal days: only the headers, and the status text is left alone.
  r = SelectionChangeBoxes(g.m, g.style, g.grid, 0, 0, 6, 0);
  EXPECT_EQ(r.count, 2);
  EXPECT_FALSE(r.daysChanged);
  r = SelectionChangeBoxes(g.m, g.style, g.grid, 0, 0, 5, 5);
  EXPECT_EQ(r.count, 0);
}

TEST(RepaintBoxes, WeekFromMondayAndBadDays) {
  Geometry g;
  g.style.sps = 1;
  // Sunday is column 6 and Monday column 0.
  SelectionRepaint r = SelectionChangeBoxes(g.m, g.style, g.grid, 31, 32, 0, 1);
  ASSERT_EQ(r.count, 3);  // day 32 names no cell
  EXPECT_EQ(r.boxes[0].left, 240);
  EXPECT_EQ(r.boxes[1].left, 0);
  EXPECT_EQ(r.boxes[2], (Box{240, 192, 40, 31}));
  r = SelectionChangeBoxes(g.m, g.style, g.grid, -5, 0, 1, 1);
  EXPECT_EQ(r.count, 0);
  EXPECT_TRUE(r.daysChanged);
}

TEST(RepaintBoxes, WholeGridSpansTheClientWidth) {
  Geometry g;
  g.m.clientWidth = 286;
  EXPECT_EQ(WholeGridBox(g.m, g.style), (Box{0, 42, 286, 180}));
}

TEST(RepaintBoxes, OneChangeGivesAllItsBoxes) {
  Geometry g;
  const Box caption{0, 0, 280, 20};
  const Box wholeGrid{0, 42, 280, 180};
  struct Case {
    const char* name;
    DateChange change;
    bool captionChanged;
    std::vector<Box> boxes;
    bool daysChanged;
  };
  const Case cases[] = {
      {"day step within the month", {false, 4, 3, 3, 2}, true,
       {{120, 20, 40, 22}, {80, 20, 40, 22}, {120, 42, 40, 31}, {80, 42, 40, 31}, caption}, true},
      {"caption unchanged", {false, 11, 4, 0, 0}, false,
       {{120, 72, 40, 31}, {120, 42, 40, 31}}, true},
      {"month changed, weekday moved", {true, 0, 0, 6, 0}, true,
       {{240, 20, 40, 22}, {0, 20, 40, 22}, caption, wholeGrid}, true},
      {"month changed, same weekday", {true, 0, 0, 5, 5}, false, {wholeGrid}, true},
      {"nothing changed", {false, 3, 3, 2, 2}, false, {}, false},
  };
  for (const Case& c : cases) {
    const SelectionRepaint r = DateChangeBoxes(g.m, g.style, g.grid, c.change, c.captionChanged);
    EXPECT_EQ(std::vector<Box>(r.boxes, r.boxes + r.count), c.boxes) << c.name;
    EXPECT_EQ(r.daysChanged, c.daysChanged) << c.name;
  }
}

}  // namespace
}  // namespace mirt
