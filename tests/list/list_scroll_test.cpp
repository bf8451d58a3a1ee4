// Scrolling the list: every code with its limits, the bar's hiding rule and the line
// heights that must not break the division.
#include <gtest/gtest.h>

#include <climits>

#include "list/list_scroll.h"

namespace mirt {
namespace {

TEST(ListScroll, EveryCodeWithItsLimits) {
  struct Case {
    int top, code, thumb;
    bool changed;
    int newTop;
    bool mayHide;
  } cases[] = {
      {5, LIST_LINE_UP, 0, true, 4, true},       {0, LIST_LINE_UP, 0, false, 0, false},
      {5, LIST_LINE_DOWN, 0, true, 6, false},    {20, LIST_LINE_DOWN, 0, false, 20, false},
      {5, LIST_PAGE_UP, 0, true, 0, true},       {12, LIST_PAGE_UP, 0, true, 4, true},
      {5, LIST_PAGE_DOWN, 0, true, 13, false},   {15, LIST_PAGE_DOWN, 0, true, 20, false},
      {5, LIST_THUMB_POSITION, 9, true, 9, false},
      {5, LIST_THUMB_POSITION, 999, true, 20, false},
      {5, LIST_THUMB_POSITION, -3, true, 0, false},
      {5, LIST_TOP, 0, true, 0, true},           {5, LIST_BOTTOM, 0, true, 20, false},
      {5, LIST_THUMB_TRACK, 9, false, 5, false}, {5, LIST_END_SCROLL, 0, false, 5, false},
      {5, 77, 0, false, 5, false},
  };
  for (const Case& c : cases) {
    const ListScrollResult r = ScrollList({20, c.top, 3, 8}, c.code, c.thumb);
    EXPECT_EQ(r.changed, c.changed) << c.top << " code " << c.code;
    EXPECT_EQ(r.topLine, c.newTop) << c.top << " code " << c.code;
    EXPECT_EQ(r.mayHideBar, c.mayHide) << c.top << " code " << c.code;
  }
  // A page far beyond the list stops at its end without overflowing.
  EXPECT_EQ(ScrollList({20, 5, 0, INT_MAX}, LIST_PAGE_DOWN, 0).topLine, 20);
}

TEST(ListScroll, BarHiddenOnlyWhenAllFitsFromTheSelectedDay) {
  EXPECT_TRUE(ListScrollBarHidden(0, 10, 10, 0));
  EXPECT_FALSE(ListScrollBarHidden(1, 10, 10, 0));   // scrolled
  EXPECT_FALSE(ListScrollBarHidden(0, 9, 10, 0));    // does not fit
  EXPECT_FALSE(ListScrollBarHidden(0, 10, 10, 4));   // earlier days above
}

TEST(ListScroll, LineHeightsFromTheSettingsAreMadeUsable) {
  EXPECT_EQ(VisibleListLines(300, 20), 15);
  EXPECT_EQ(VisibleListLines(300, 0), 300);     // zero height counts as one pixel
  EXPECT_EQ(VisibleListLines(300, -7), 300);
  EXPECT_EQ(VisibleListLines(300, INT_MAX), 0);
  EXPECT_EQ(VisibleListLines(-5, 20), 0);
  EXPECT_EQ(UsableLineHeight(INT_MIN), 1);
  EXPECT_EQ(UsableLineHeight(INT_MAX), kMaxListLineHeight);
}

}  // namespace
}  // namespace mirt
