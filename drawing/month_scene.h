// What a month is drawn from: the sections that style and colour it, the month grid, the
// client and cell sizes, the caption and weekday labels, and the footer's status height.
// The program that owns these (the calendar, the customiser's preview) fills one scene
// per paint and DrawMonth hands it to every phase; the drawing reads nothing else of it.
#ifndef MIRT_DRAWING_MONTH_SCENE_H
#define MIRT_DRAWING_MONTH_SCENE_H

#include "family/sections_layout.h"
#include "schedule/month_grid.h"
#include "view/layout.h"

namespace mirt {

struct MonthScene {
  const StyleSection* style = nullptr;
  const ColorSection* color = nullptr;
  const MonthGrid* grid = nullptr;
  ViewMetrics metrics{};
  // Shift-JIS, captionLength bytes (held to the buffer's size); labels Sunday first.
  const char* caption = "";
  int captionLength = 0;
  int captionSize = 0;
  const char (*weekdayLabels)[16] = nullptr;
  int statusHeight = 0;
};

}  // namespace mirt

#endif
