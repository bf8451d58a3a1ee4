// The one builder of a month's scene, and the caption and labels of a month.
#include "drawing/month_scene.h"

namespace mirt {

OwnedMonthLabels BuildMonthLabels(const DateTpSection& dateTp, const DateRecord& shown,
                                  int localeFlag) {
  OwnedMonthLabels labels;
  // Row 0 of the format codes holds the caption's year, month and date formats; the weekday labels
  // take theirs from row 1.
  const std::int32_t* row0 = dateTp.calendarFormats.codes[0];
  labels.captionLength =
      BuildMonthCaption(&shown, labels.caption, sizeof labels.caption, localeFlag, row0[FMT_YEAR1],
                        row0[FMT_YEAR2], row0[FMT_MON], row0[FMT_DATE]);
  for (int w = 0; w < 7; ++w)
    BuildWeekdayName(w, labels.weekdayLabels[w], sizeof labels.weekdayLabels[w], localeFlag,
                     dateTp.calendarFormats.codes[1][FMT_WEEK]);
  return labels;
}

// The scene keeps the addresses of the grid, the fonts and the sections, and the pointers inside
// the labels, so all of these, with the buffers behind a View, must outlive it.
MonthScene MakeMonthScene(const SharedViews& views, const MonthGrid& grid, const FontSet& fonts,
                          const DateRecord& selected, const ViewMetrics& metrics,
                          const MonthLabels& labels, int statusHeight, double scale) {
  MonthScene scene;
  scene.style = views.style;
  scene.color = views.color;
  scene.grid = &grid;
  scene.fonts = &fonts;
  scene.selected = selected;
  // Worked out from the date, so a stale weekday in the caller's record cannot mark the wrong
  // header cell.
  scene.selected.weekday = WeekdayOf(selected.year, selected.month, selected.day);
  scene.metrics = metrics;
  scene.labels = labels;
  scene.statusHeight = statusHeight;
  // Zero, a negative scale or NaN falls back to 1.
  scene.scale = scale > 0 ? scale : 1;
  return scene;
}

}  // namespace mirt
