// Relief figures, footer glyphs and the places of the month view's texts.
#include <gtest/gtest.h>

#include "view/color_scheme.h"
#include "view/footer_glyph.h"
#include "view/layout.h"
#include "view/relief.h"
#include "view/text_places.h"

namespace mirt {
namespace {

using P = Point;

void ExpectLine(const Polyline3& line, P a, P b, P c) {
  EXPECT_EQ(line.p[0], a);
  EXPECT_EQ(line.p[1], b);
  EXPECT_EQ(line.p[2], c);
}

TEST(Relief, RaisedAndSunkenFigures) {
  // The box covers x 10 to 17 and y 20 to 25, so 17 and 25 in the figures below are its last
  // column and row, and 16 and 24 lie one pixel inside them.
  const int x = 10, y = 20, w = 8, h = 6;
  ReliefFigure f = ReliefFigureOf(RELIEF_RAISED, 0, x, y, w, h);
  ASSERT_EQ(f.count, 1);
  ExpectLine(f.lines[0], {16, 20}, {10, 20}, {10, 25});
  f = ReliefFigureOf(RELIEF_RAISED, 1, x, y, w, h);
  ASSERT_EQ(f.count, 1);
  ExpectLine(f.lines[0], {16, 21}, {16, 24}, {10, 24});
  f = ReliefFigureOf(7, 2, x, y, w, h);  // any other value is raised
  ASSERT_EQ(f.count, 1);
  ExpectLine(f.lines[0], {17, 20}, {17, 25}, {9, 25});

  f = ReliefFigureOf(RELIEF_SUNKEN, 0, x, y, w, h);
  ASSERT_EQ(f.count, 1);
  // Sunken swaps the outer figures of raised: index 0 here is raised's index 2, and index 2 below
  // is raised's index 0.
  ExpectLine(f.lines[0], {17, 20}, {17, 25}, {9, 25});
  // Only this figure needs two lines: an inner top and left corner besides the inner right and
  // bottom one that raised also has.
  f = ReliefFigureOf(RELIEF_SUNKEN, 1, x, y, w, h);
  ASSERT_EQ(f.count, 2);
  ExpectLine(f.lines[0], {15, 21}, {11, 21}, {11, 24});
  ExpectLine(f.lines[1], {16, 21}, {16, 24}, {10, 24});
  f = ReliefFigureOf(RELIEF_SUNKEN, 2, x, y, w, h);
  ExpectLine(f.lines[0], {16, 20}, {10, 20}, {10, 25});

  for (int k = 0; k < 3; ++k) EXPECT_EQ(ReliefFigureOf(RELIEF_FLAT, k, x, y, w, h).count, 0);
}

TEST(FooterGlyph, PreviousYearButtonOfTheExample) {
  // hbt 16, cellWidth 40: the previous-year button is x = -1, w = 41.
  const FooterGlyph g = FooterGlyphOf(GLYPH_DOUBLE_LEFT, -1, 100, 41, 16);
  ASSERT_EQ(g.triangles, 2);
  EXPECT_EQ(g.triangle[0][0], (P{11, 108}));  // cx - s, cy with cx 19, s 8, t 5
  EXPECT_EQ(g.triangle[0][1], (P{18, 111}));
  EXPECT_EQ(g.triangle[0][2], (P{18, 105}));
  // The second tip sits on the centre, 19, and its base at 19 + 8 = 27; the first triangle's base
  // stops at 18, so the two do not share a column.
  EXPECT_EQ(g.triangle[1][0], (P{19, 108}));
  EXPECT_EQ(g.triangle[1][2], (P{27, 105}));
}

TEST(FooterGlyph, EveryCode) {
  FooterGlyph g = FooterGlyphOf(GLYPH_SQUARE, -1, 0, 301, 18);
  EXPECT_TRUE(g.square);
  // The centre is -1 + 301 / 2 = 149 across and 9 down; the square reaches 6 pixels to either side
  // and 3 up and down.
  EXPECT_EQ(g.from, (P{143, 6}));
  EXPECT_EQ(g.to, (P{155, 12}));
  g = FooterGlyphOf(GLYPH_LEFT, 40, 0, 62, 18);
  ASSERT_EQ(g.triangles, 1);
  EXPECT_EQ(g.triangle[0][0], (P{65, 9}));
  EXPECT_EQ(g.triangle[0][1], (P{77, 12}));
  g = FooterGlyphOf(GLYPH_RIGHT, 40, 0, 62, 18);
  // The tip is vertex 1 here but vertex 0 in the left glyph; both lie 6 pixels from the centre, 40
  // + 62 / 2 = 71.
  EXPECT_EQ(g.triangle[0][1], (P{77, 9}));
  g = FooterGlyphOf(GLYPH_DOUBLE_RIGHT, 0, 0, 40, 16);
  ASSERT_EQ(g.triangles, 2);
  // The triangle on the right comes first: its tip is at 20 + 8 = 28, and the other's base at 20 -
  // 8 = 12.
  EXPECT_EQ(g.triangle[0][1], (P{28, 8}));
  EXPECT_EQ(g.triangle[1][0], (P{12, 11}));
  // Codes that name no glyph give an empty figure.
  for (int code : {1, 2, 7, -1}) {
    g = FooterGlyphOf(code, 0, 0, 40, 16);
    EXPECT_FALSE(g.square);
    EXPECT_EQ(g.triangles, 0);
  }
}

TEST(TextPlaces, CentredAndCutWhenTooLarge) {
  StyleSection style{};
  style.hdt = 22;
  style.hwk = 20;
  style.headerHeight = 42;
  const ViewMetrics m{294, 300, 42, 40};
  // the number above the rokuyou line, moved by the offset
  EXPECT_EQ(DayNumberPlace(m, style, 2, 1, {15, 16}, 12, -1), (P{84 + 13 - 1, 42 + 40 + 6 - 1}));
  // With no rokuyou height the number is centred in the whole cell: (42 - 15) / 2 = 13 across and
  // 42 + (40 - 16) / 2 = 54 down.
  EXPECT_EQ(DayNumberPlace(m, style, 0, 0, {15, 16}, 0, 0), (P{13, 54}));
  EXPECT_FALSE(DayNumberPlace(m, style, 0, 0, {43, 16}, 0, 0));
  EXPECT_FALSE(DayNumberPlace(m, style, 0, 0, {15, 41}, 0, 0));
  // The rokuyou is not centred: it starts at the cell's left edge, 42, and ends 2 pixels above its
  // bottom, 282, before the offset of 1 moves it both ways.
  EXPECT_EQ(RokuyouPlace(m, style, 1, 5, {24, 12}, 1), (P{43, 1 + 42 + 240 - 12 - 2}));
  EXPECT_FALSE(RokuyouPlace(m, style, 1, 5, {43, 12}, 1));
  EXPECT_EQ(WeekdayNamePlace(m, style, 6, {12, 12}, -1), (P{252 + 15 - 1, 22 + 4 - 1}));
  // The name is 21 high and the weekday row only 20, so it gets no place.
  EXPECT_FALSE(WeekdayNamePlace(m, style, 6, {12, 21}, 0));
  // a caption exactly hdt - 2 high is drawn, one pixel higher is not
  EXPECT_EQ(CaptionPlace(style, 294, {100, 20}), (P{97, 2}));
  EXPECT_FALSE(CaptionPlace(style, 294, {100, 21}));
  EXPECT_FALSE(CaptionPlace(style, 294, {295, 10}));
}

}  // namespace
}  // namespace mirt
