// The client area's geometry and the sizing rule as arithmetic: bands, columns, pointer
// columns, footer buttons and the whole-cell snap.
#include <gtest/gtest.h>

#include <cstdlib>

#include "view/layout.h"
#include "view/sizing_rule.h"

namespace mirt {
namespace {

StyleSection Style(int hdt, int hwk, int hbt) {
  StyleSection s{};
  s.hdt = hdt;
  s.hwk = hwk;
  s.hbt = hbt;
  s.headerHeight = hdt + hwk;
  s.mbt = 1;
  s.ybt = 1;
  return s;
}

TEST(Layout, CellSizeAndBands) {
  const StyleSection style = Style(22, 22, 16);  // B = S + 16 + 44 - 1
  CellSize c = CellSizeFor(300, 200, 20, style);
  EXPECT_EQ(c.width, 42);  // the rightmost 6 pixels belong to no cell
  EXPECT_EQ(c.height, (200 - 79) / 6);
  // H <= B: no grid height, the footer starts one pixel above the grid's top.
  EXPECT_EQ(CellSizeFor(300, 79, 20, style).height, 0);
  ViewMetrics flat{300, 79, 42, 0};
  EXPECT_EQ(FooterBand(flat, style, 20).top, style.headerHeight - 1);
  ViewMetrics m{294, 200, 42, 20};
  EXPECT_EQ(CaptionBand(m, style), (Box{0, 0, 294, 22}));
  EXPECT_EQ(WeekdayBand(m, style), (Box{0, 22, 294, 22}));
  EXPECT_EQ(DayGridBand(m, style), (Box{0, 44, 294, 120}));
  // The footer overlaps the grid's last pixel row and ends at the status bar.
  EXPECT_EQ(FooterBand(m, style, 20), (Box{0, 163, 294, 200 - 20 - 163}));
  EXPECT_EQ(DayCellBox(m, style, 3, 5), (Box{126, 144, 42, 20}));
  EXPECT_EQ(HeaderCellBox(m, style, 6), (Box{252, 22, 42, 22}));
}

TEST(Layout, ColumnsAndWeekdays) {
  for (int w = 0; w < 7; ++w) {
    EXPECT_EQ(WeekdayColumn(w, 0), w);
    EXPECT_EQ(ColumnWeekday(WeekdayColumn(w, 1), 1), w);
  }
  EXPECT_EQ(WeekdayColumn(0, 1), 6);  // Sunday last when the week starts on Monday
  EXPECT_EQ(ColumnWeekday(0, 1), 1);
  EXPECT_EQ(WeekdayColumn(6, 7), 5);  // any nonzero sps counts as set
  EXPECT_EQ(WeekdayColorColumn(0), 1);
  EXPECT_EQ(WeekdayColorColumn(6), 2);
  EXPECT_EQ(WeekdayColorColumn(3), 0);
}

TEST(Layout, PointerColumnCountsTheRightmostPixelForTheNext) {
  EXPECT_EQ(PointerColumn(0, 42), 0);
  EXPECT_EQ(PointerColumn(40, 42), 0);
  EXPECT_EQ(PointerColumn(41, 42), 1);
  EXPECT_EQ(PointerColumn(293, 42), 7);  // past the grid: no column 0..6
  EXPECT_EQ(PointerColumn(10, 0), -1);
  const StyleSection style = Style(22, 22, 16);
  EXPECT_EQ(PointerRow(43, 20, style), -1);
  EXPECT_EQ(PointerRow(44, 20, style), 0);
  EXPECT_EQ(PointerRow(163, 20, style), 5);
  EXPECT_EQ(PointerRow(60, 0, style), -1);
}

TEST(Layout, FooterButtonsOfEverySwitchCase) {
  FooterButton b[5];
  // c = 41: P = 102, Q = 61; W = 287.
  ASSERT_EQ(FooterButtons(287, 41, 1, 1, b), 5);
  const int lefts[] = {-1, 40, 101, 184, 245};
  const int widths[] = {42, 62, 287 - 204 + 1, 62, 42};
  const GlyphCode glyphs[] = {GLYPH_DOUBLE_LEFT, GLYPH_LEFT, GLYPH_SQUARE, GLYPH_RIGHT,
                              GLYPH_DOUBLE_RIGHT};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(b[i].left, lefts[i]) << i;
    EXPECT_EQ(b[i].width, widths[i]) << i;
    EXPECT_EQ(b[i].glyph, glyphs[i]) << i;
  }
  ASSERT_EQ(FooterButtons(287, 41, 0, 1, b), 3);
  EXPECT_EQ(b[0].width, 103);
  EXPECT_EQ(b[2].left, 184);
  EXPECT_EQ(b[2].glyph, GLYPH_DOUBLE_RIGHT);
  ASSERT_EQ(FooterButtons(287, 41, 1, 0, b), 3);
  EXPECT_EQ(b[0].glyph, GLYPH_LEFT);
  ASSERT_EQ(FooterButtons(287, 41, 0, 0, b), 1);
  EXPECT_EQ(b[0].left, -1);
  EXPECT_EQ(b[0].width, 288);  // from -1 to W
}

TEST(Layout, FooterActionMatchesTheDrawnButtons) {
  struct Case {
    int mbt, ybt;
  } cases[] = {{1, 1}, {0, 1}, {1, 0}, {0, 0}};
  for (const Case& k : cases) {
    FooterButton b[5];
    const int n = FooterButtons(287, 41, k.mbt, k.ybt, b);
    for (int x = 0; x < 287; ++x) {
      // Away from the frames (the tests put the boundary within a pixel of the drawn
      // edge), x acts as the button it lies in.
      FooterAction expected = FOOTER_TODAY;
      for (int i = 0; i < n; ++i) {
        if (x > b[i].left && x < b[i].left + b[i].width - 1) expected = b[i].action;
      }
      const bool edge = [&] {
        for (int i = 0; i < n; ++i)
          if (std::abs(x - b[i].left) <= 1 || std::abs(x - (b[i].left + b[i].width - 1)) <= 1)
            return true;
        return false;
      }();
      if (!edge) {
        EXPECT_EQ(FooterButtonAt(x, 287, 41, k.mbt, k.ybt), expected)
            << "mbt " << k.mbt << " ybt " << k.ybt << " x " << x;
      }
    }
  }
  EXPECT_EQ(FooterButtonAt(0, 287, 41, 0, 0), FOOTER_TODAY);
  EXPECT_EQ(FooterButtonAt(286, 287, 41, 0, 0), FOOTER_TODAY);
}

TEST(SizingRule, SnapsToWholeCells) {
  // hbt + headerHeight + S - 1 = 60.
  const StyleSection style = Style(20, 20, 16);
  const int s = 5;
  struct Case {
    int w, h;
    bool fits;
    long long tw, th;
  } cases[] = {
      {300, 186, false, 301, 186},  // width rounds up to 43 x 7
      {301, 186, true, 301, 186},
      {301, 184, false, 301, 186},  // a rest of 4 rounds up
      {301, 183, false, 301, 180},  // a rest of 3 rounds down
      {301, 60, true, 301, 60},     // no rows at all
      {5, 60, false, 13, 60},       // below 7: 13, and then 14
      {13, 60, false, 14, 60},
      {14, 60, true, 14, 60},
  };
  for (const Case& c : cases) {
    SizeSnap snap = SnapClientSize(c.w, c.h, s, style);
    EXPECT_EQ(snap.fits, c.fits) << c.w << "x" << c.h;
    if (!c.fits) {
      EXPECT_EQ(snap.width, c.tw) << c.w << "x" << c.h;
      EXPECT_EQ(snap.height, c.th) << c.w << "x" << c.h;
    }
  }
}

TEST(SizingRule, SettingsFarOutOfRangeGiveDefinedSizes) {
  StyleSection style = Style(20, 20, 16);
  style.hbt = 0x7FFFFFFF;
  style.headerHeight = 0x7FFFFFFF;
  SizeSnap snap = SnapClientSize(300, 200, 20, style);
  EXPECT_EQ(snap.cellHeight, 0);
  EXPECT_GT(snap.height, 0x7FFF);  // the window does not chase it
  style = Style(-500, -500, -500);
  snap = SnapClientSize(300, 200, 20, style);
  EXPECT_GE(snap.cellHeight, 0);
}

TEST(SizingRule, SmallestAndLargestMonthClients) {
  const StyleSection style = Style(20, 20, 16);  // with S = 5 the bands are 60 high
  EXPECT_EQ(SmallestMonthClient(5, style), (ClientSize{7 * kMinCellWidth, 60 + 6 * kMinCellHeight}));
  struct Case {
    int w, h;
    ClientSize largest;
  } cases[] = {
      {1272, 984, {1267, 984}},  // cells of 181 x 154
      {1280, 989, {1274, 984}},
      {301, 186, {301, 186}},    // whole cells already
      {10, 10, {7 * kMinCellWidth, 60 + 6 * kMinCellHeight}},  // never below the smallest
  };
  for (const Case& c : cases) {
    const ClientSize largest = LargestMonthClient(c.w, c.h, 5, style);
    EXPECT_EQ(largest, c.largest) << c.w << "x" << c.h;
    // What the sizing rule then finds: whole cells, nothing to round up.
    if (largest.width <= c.w) {
      EXPECT_TRUE(SnapClientSize(static_cast<int>(largest.width), static_cast<int>(largest.height),
                                 5, style).fits);
    }
  }
}

}  // namespace
}  // namespace mirt
