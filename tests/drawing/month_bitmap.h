// A month scene over default settings, and drawing it into a bitmap read back as pixels.
#ifndef MIRT_TESTS_DRAWING_MONTH_BITMAP_H
#define MIRT_TESTS_DRAWING_MONTH_BITMAP_H

#include <windows.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/month_scene.h"

namespace drawingtest {

// The sections as a calendar without settings files fills them, fonts completed against
// the screen, and the grid, labels and fonts of one selected date.
struct MonthFixture {
  MonthFixture(int year, int month, int day, int localeFlag = 0);
  mirt::MonthScene Scene(int width, int height, double scale) const;

  std::unique_ptr<mirt::LocalSections> sections = std::make_unique<mirt::LocalSections>();
  mirt::MonthGrid grid;
  mirt::OwnedMonthLabels labels;
  DateRecord selected{};
  mirt::FontSet fonts;
  mirt::CellSize cell{};
};

struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0x00RRGGBB, rows top to bottom
  std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

// The scene drawn into a white width x height bitmap.
Pixels Draw(const mirt::MonthScene& scene, int width, int height);

}  // namespace drawingtest

#endif
