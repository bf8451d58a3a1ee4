// The printed pages' layout: inside the margins, the weeks a month needs, in proportion at
// every resolution; the year page's grid by orientation.
#include "view/print_layout.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/mirtcore.h"
#include "schedule/month_grid.h"

namespace mirt {
namespace {

// A4 at 300 and 600 dpi, the printable area of the cups-pdf queue.
constexpr PageArea kA4At300{2479, 3508, 300, 300};
// Pixels and dpi are both exactly double those of kA4At300 (2 * 2479 = 4958, 2 * 3508 = 7016), so
// the two describe the same sheet and their layouts can be compared by a factor of two.
constexpr PageArea kA4At600{4958, 7016, 600, 600};

MonthGrid Grid(int year, int month) {
  auto s = std::make_unique<LocalSections>();
  MonthGrid g;
  BuildMonthGrid(s->Views(), year, month, g);
  return g;
}

// Touching edges count as inside, which the last column and row need because they end exactly on
// the margin.
bool Inside(const Box& inner, const Box& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.Right() <= outer.Right() &&
         inner.Bottom() <= outer.Bottom();
}

TEST(PrintLayout, AMonthFillsThePageInsideItsMarginsWithTheWeeksItNeeds) {
  struct Case {
    // Rows are the blank cells before the 1st plus the days, in sevens rounded up, with weeks from
    // Sunday: May 2026 starts on a Friday, so 5 + 31 = 36 cells take 6 rows, while February starts
    // on a Sunday and its 28 days fit in 4.
    int year, month, rows;
  } cases[] = {{2026, 5, 6}, {2026, 2, 4}, {2026, 8, 6}, {2026, 4, 5}};
  for (const Case& c : cases) {
    const MonthGrid g = Grid(c.year, c.month);
    const MonthPageLayout l = LayOutMonthPage(kA4At300, g);
    EXPECT_EQ(l.rows, c.rows) << c.month;
    const Box page{PagePixels(100, 300), PagePixels(100, 300), 2479 - 2 * PagePixels(100, 300),
                   3508 - 2 * PagePixels(100, 300)};
    EXPECT_TRUE(Inside(l.title, page));
    EXPECT_TRUE(Inside(l.weekdays, page));
    // The bottom right cells must end on the margin itself, so pixels left over from dividing the
    // page may not remain as a strip at the edge.
    EXPECT_EQ(l.cells[kGridColumns - 1][l.rows - 1].Bottom(), page.Bottom()) << c.month;
    EXPECT_EQ(l.cells[kGridColumns - 1][0].Right(), page.Right()) << c.month;
    for (int col = 0; col < kGridColumns; ++col)
      for (int r = 0; r < l.rows; ++r) {
        EXPECT_TRUE(Inside(l.cells[col][r], page));
        if (col > 0) {
          // Right() is one past the last pixel, so equality means that neighbours leave neither a
          // gap nor an overlap.
          EXPECT_EQ(l.cells[col][r].left, l.cells[col - 1][r].Right());
        }
        if (r > 0) {
          EXPECT_EQ(l.cells[col][r].top, l.cells[col][r - 1].Bottom());
        }
      }
  }
}

TEST(PrintLayout, TheSameLayoutAtTwiceTheResolution) {
  const MonthGrid g = Grid(2026, 5);
  const MonthPageLayout a = LayOutMonthPage(kA4At300, g), b = LayOutMonthPage(kA4At600, g);
  for (int col = 0; col < kGridColumns; ++col)
    for (int r = 0; r < a.rows; ++r) {
      // Positions are whole pixels at each resolution, and doubling the coarser one doubles its
      // rounding error too, hence the tolerance of 2.
      EXPECT_NEAR(b.cells[col][r].left, 2 * a.cells[col][r].left, 2);
      EXPECT_NEAR(b.cells[col][r].top, 2 * a.cells[col][r].top, 2);
      EXPECT_NEAR(b.cells[col][r].width, 2 * a.cells[col][r].width, 2);
    }
  EXPECT_NEAR(b.title.height, 2 * a.title.height, 2);
}

TEST(PrintLayout, TheYearIsThreeByFourUprightAndFourByThreeAcross) {
  const YearPageLayout upright = LayOutYearPage(kA4At300);
  EXPECT_EQ(upright.columns, 3);
  EXPECT_EQ(upright.rows, 4);
  const YearPageLayout across = LayOutYearPage({3508, 2479, 300, 300});
  EXPECT_EQ(across.columns, 4);
  EXPECT_EQ(across.rows, 3);
  for (const YearPageLayout* l : {&upright, &across}) {
    for (int i = 0; i < 12; ++i) {
      EXPECT_GT(l->months[i].width, 0);
      EXPECT_LE(l->months[i].Bottom(), l->holidays.top);
      // Starting below i compares each pair once.
      for (int j = 0; j < i; ++j) {  // no two months overlap
        const Box& p = l->months[i];
        const Box& q = l->months[j];
        // Two boxes are apart when one lies wholly to one side of the other; a shared edge is
        // allowed.
        EXPECT_TRUE(p.left >= q.Right() || q.left >= p.Right() || p.top >= q.Bottom() ||
                    q.top >= p.Bottom());
      }
    }
    EXPECT_GT(l->holidays.height, 0);
  }
}

}  // namespace
}  // namespace mirt
