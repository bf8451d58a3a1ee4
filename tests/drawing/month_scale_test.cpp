// The month drawn at scale 2 into a bitmap: its fills and relief lines where scale 1 has
// them, at twice the coordinates, and each day number's text at twice its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "tests/drawing/month_bitmap.h"
#include "view/cell_kinds.h"
#include "view/color_scheme.h"

using namespace mirt;
using namespace drawingtest;

namespace {

constexpr int kWidth = 301, kHeight = 260;

std::uint32_t Rgb(std::uint32_t colorref) {
  return (colorref & 0xFF) << 16 | (colorref & 0xFF00) | (colorref >> 16 & 0xFF);
}

struct Bounds {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool Empty() const { return right < 0; }
};

// The pixels of one colour inside a box.
Bounds ColourBounds(const Pixels& p, const Box& b, std::uint32_t colour) {
  Bounds r;
  for (int y = b.top; y < b.Bottom() && y < p.height; ++y)
    for (int x = b.left; x < b.Right() && x < p.width; ++x)
      if (p.At(x, y) == colour) {
        r.left = std::min(r.left, x);
        r.top = std::min(r.top, y);
        r.right = std::max(r.right, x);
        r.bottom = std::max(r.bottom, y);
      }
  return r;
}

Box Shrunk(const Box& b, int by) {
  return {b.left + by, b.top + by, b.width - 2 * by, b.height - 2 * by};
}

TEST(MonthScale, AtTwiceTheScaleFillsAndLinesLandAtTwiceTheCoordinates) {
  MonthFixture f(2026, 5, 13);
  const MonthScene one = f.Scene(kWidth, kHeight, 1);
  const Pixels a = Draw(one, kWidth, kHeight);
  const Pixels b = Draw(f.Scene(kWidth, kHeight, 2), 2 * kWidth, 2 * kHeight);
  // Every pixel of every cell's outer ring (its relief lines) and of the fill inside is
  // the colour of its 2 x 2 block at scale 2, but where a glyph of the bigger font, drawn
  // at its own size, covers the block.
  std::vector<std::uint32_t> fills;  // every back colour and its three relief colours
  for (const auto& item : f.sections->color.calendar.colors)
    for (const auto& column : item) {
      const auto back = static_cast<std::uint32_t>(column[1]);
      const ReliefColors relief = ReliefColorsOf(back);
      for (std::uint32_t c : {back, relief.light, relief.mid, relief.dark}) fills.push_back(Rgb(c));
    }
  auto isFill = [&](std::uint32_t c) {
    return std::find(fills.begin(), fills.end(), c) != fills.end();
  };
  int checked = 0, whole = 0;
  auto check = [&](int x, int y, int c, int r) {
    const std::uint32_t want = a.At(x, y);
    if (!isFill(want)) return;  // a glyph's pixel at scale 1
    ++checked;
    int same = 0;
    for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
      const std::uint32_t got = b.At(2 * x + dx, 2 * y + dy);
      if (got == want)
        ++same;
      else
        EXPECT_FALSE(isFill(got)) << "cell " << c << "," << r << " at " << x << "," << y;
    }
    if (same == 4) ++whole;
  };
  for (int c = 0; c < kGridColumns; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      const Box cell = DayCellBox(one.metrics, *one.style, c, r);
      for (int x = cell.left; x < cell.Right(); ++x) {
        check(x, cell.top, c, r);
        check(x, cell.Bottom() - 1, c, r);
      }
      for (int y = cell.top; y < cell.Bottom(); ++y) {
        check(cell.left, y, c, r);
        check(cell.Right() - 1, y, c, r);
      }
      check(cell.Right() - 5, cell.Bottom() - 5, c, r);
    }
  EXPECT_GT(checked, kGridCells * 4 * 30);
  EXPECT_GT(whole, checked * 97 / 100) << whole << " of " << checked;

  // The caption band's dark bottom line: one pixel high, then two.
  const int hdt = f.sections->style.hdt;
  const std::uint32_t dark = Rgb(
      ReliefColorsOf(static_cast<std::uint32_t>(f.sections->color.calendar.colors[ITEM_DATE][0][1]))
          .dark);
  EXPECT_EQ(a.At(kWidth / 2, hdt - 1), dark);
  EXPECT_NE(a.At(kWidth / 2, hdt - 2), dark);
  EXPECT_EQ(b.At(kWidth, 2 * hdt - 1), dark);
  EXPECT_EQ(b.At(kWidth, 2 * hdt - 2), dark);
  EXPECT_NE(b.At(kWidth, 2 * hdt - 3), dark);
}

TEST(MonthScale, AtTwiceTheScaleEachDayNumberLandsAtTwiceItsPlace) {
  MonthFixture f(2026, 5, 13);
  const MonthScene one = f.Scene(kWidth, kHeight, 1);
  const Pixels a = Draw(one, kWidth, kHeight);
  const Pixels b = Draw(f.Scene(kWidth, kHeight, 2), 2 * kWidth, 2 * kHeight);
  const std::uint32_t number =
      Rgb(static_cast<std::uint32_t>(f.sections->color.calendar.colors[ITEM_DAY][0][0]));
  const GridView view{f.grid, 5, one.style->sps};
  const SelectedCell selected = FindSelectedCell(view, 13);
  int checked = 0;
  for (int day = 1; day <= 31; ++day) {
    const GridCell at = f.grid.dayCell[day];
    const CellLook look = DescribeCell(view, at.column, at.row, selected);
    if (look.kind != CELL_ORDINARY || look.colorColumn != 0) continue;
    const Box cell = DayCellBox(one.metrics, *one.style, at.column, at.row);
    const Bounds small = ColourBounds(a, Shrunk(cell, 3), number);
    const Box big{2 * cell.left, 2 * cell.top, 2 * cell.width, 2 * cell.height};
    const Bounds large = ColourBounds(b, Shrunk(big, 6), number);
    ASSERT_FALSE(small.Empty()) << day;
    ASSERT_FALSE(large.Empty()) << day;
    // The text starts at twice its place; the glyphs of the font twice as big end within
    // the pixels their own rounding gives (a few pixels over two digits).
    EXPECT_LE(std::abs(large.left - 2 * small.left), 3) << day;
    EXPECT_LE(std::abs(large.top - 2 * small.top), 3) << day;
    EXPECT_LE(std::abs(large.right - (2 * small.right + 1)), 5) << day;
    EXPECT_LE(std::abs(large.bottom - (2 * small.bottom + 1)), 5) << day;
    ++checked;
  }
  EXPECT_GE(checked, 15);
}

}  // namespace
