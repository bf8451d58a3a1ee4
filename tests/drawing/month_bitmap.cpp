// A month scene over default settings drawn into a DIB section.
#include "tests/drawing/month_bitmap.h"

#include <cstring>

#include "drawing/font_section.h"
#include "drawing/paint.h"
#include "engine/base/profile.h"
#include "options/settings_snapshot.h"
#include "schedule/month_grid.h"

namespace drawingtest {

using namespace mirt;

// Builds a month from default settings and renders it to pixels that tests can compare. The
// constructor fills the shared sections, then derives the grid and labels from them, so the locale
// and default face are set before the settings are read. Scene adds the fonts for a cell size, and
// Draw paints the result into a bitmap of its own.
MonthFixture::MonthFixture(int year, int month, int day, int localeFlag) {
  const SharedViews views = sections->Views();
  sections->mirt.localeFlag = localeFlag;
  ChooseDefaultFontFace(localeFlag);
  // No settings files beside this program: every setting at its default.
  ReadSettingsSnapshot(FileProfileStore(), "Z:\\nowhere\\mirt-drawing\\Mirt.exe",
                       SettingsMetrics{19, 17}, views);
  CompleteFontSection(nullptr, sections->font, FONT_GROUP_CALENDAR);
  BuildMonthGrid(views, year, month, grid);
  selected = {day, month, year, WeekdayOf(year, month, day), 0, 0};
  labels = BuildMonthLabels(sections->dateTp, selected, localeFlag);
}

MonthScene MonthFixture::Scene(int width, int height, double scale) const {
  MonthFixture& self = const_cast<MonthFixture&>(*this);
  const CellSize c = CellSizeFor(width, height, 0, sections->style);
  // Fonts are rebuilt only when the cell size changes; scale plays no part, so scales 1 and 2 at
  // 301 x 260 share one set. This writes through a const method, so a fixture must not itself be
  // declared const.
  if (c.width != self.cell.width || c.height != self.cell.height) {
    HDC screen = GetDC(nullptr);
    self.fonts = MakeFontSet(screen, sections->font, FONT_GROUP_CALENDAR, c);
    ReleaseDC(nullptr, screen);
    self.cell = c;
  }
  return MakeMonthScene(sections->Views(), grid, fonts, selected,
                        {width, height, c.width, c.height}, labels.View(), 0, scale);
}

Pixels Draw(const MonthScene& scene, int width, int height) {
  Pixels p;
  p.width = width;
  p.height = height;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first, as Pixels::At expects.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HDC dc = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(dc, bitmap);
  PatBlt(dc, 0, 0, width, height, WHITENESS);
  DrawMonth(dc, scene);
  // GDI may batch calls, so they are flushed before the bits are read directly.
  GdiFlush();
  p.rgb.resize(static_cast<std::size_t>(width) * height);
  // Rows of 32-bit pixels have no padding, so one copy takes them all. It must come before
  // DeleteObject, which frees the bits.
  std::memcpy(p.rgb.data(), bits, p.rgb.size() * 4);
  for (std::uint32_t& v : p.rgb) v &= 0xFFFFFF;
  SelectObject(dc, old);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return p;
}

}  // namespace drawingtest
