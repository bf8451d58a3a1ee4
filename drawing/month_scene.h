// What a month is drawn from: the sections that style and colour it, the month grid, its
// fonts, the selected day, the sizes in the drawing's units, the caption and weekday
// labels, the footer's status height and the scale from those units to the target's.
// MakeMonthScene fills it for every face that draws a month (the calendar's window, the
// customiser's preview, a printed page); DrawMonth hands it to every phase, and the
// drawing reads nothing else.
#ifndef MIRT_DRAWING_MONTH_SCENE_H
#define MIRT_DRAWING_MONTH_SCENE_H

#include "drawing/font_set.h"
#include "engine/mirtcore.h"
#include "family/sections_layout.h"
#include "schedule/month_grid.h"
#include "view/layout.h"

namespace mirt {

// The month's texts outside the cells, Shift-JIS: the caption (length bytes, held to the
// buffer's size) and the weekday labels, Sunday first.
struct MonthLabels {
  const char* caption = "";
  int captionLength = 0;
  int captionSize = 0;
  const char (*weekdayLabels)[16] = nullptr;
};

// Caption and labels built into buffers of their own from the calendar's date formats.
struct OwnedMonthLabels {
  char caption[32] = {};
  int captionLength = 0;
  char weekdayLabels[7][16] = {};
  MonthLabels View() const { return {caption, captionLength, sizeof caption, weekdayLabels}; }
};
OwnedMonthLabels BuildMonthLabels(const DateTpSection& dateTp, const DateRecord& shown,
                                  int localeFlag);

struct MonthScene {
  const StyleSection* style = nullptr;
  const ColorSection* color = nullptr;
  const MonthGrid* grid = nullptr;
  const FontSet* fonts = nullptr;
  // The day drawn selected, and its weekday; the grid shows selected.month.
  DateRecord selected{};
  ViewMetrics metrics{};
  MonthLabels labels{};
  int statusHeight = 0;
  // Target units per drawing unit: 1 draws pixel for pixel, 2 at twice the coordinates.
  double scale = 1;
};

// The scene of a month: sections of `views`, the grid of `selected`'s month, the fonts
// made for the target in the drawing's units, and the metrics of that size.
MonthScene MakeMonthScene(const SharedViews& views, const MonthGrid& grid, const FontSet& fonts,
                          const DateRecord& selected, const ViewMetrics& metrics,
                          const MonthLabels& labels, int statusHeight, double scale = 1);

}  // namespace mirt

#endif
