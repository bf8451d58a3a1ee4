// The repaint requests after a change of the selected date: cells, caption band, whole
// grid, status text and title. Nothing is erased; the paint covers what it redraws.
#include "calendar/drawing/selection_repaint.h"

#include <cstring>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/window_texts.h"
#include "view/repaint_boxes.h"

namespace mirt {

namespace {

void InvalidateBox(HWND window, const Box& box) {
  const RECT r{box.left, box.top, box.Right(), box.Bottom()};
  InvalidateRect(window, &r, FALSE);
}

}  // namespace

ViewMetrics CurrentViewMetrics() {
  const AppGlobals& g = Globals();
  return {g.clientWidth, g.clientHeight, g.cellWidth, g.cellHeight};
}

void InvalidateSelectionChange(HWND window, HWND statusBar, int dayA, int dayB, int weekdayA,
                               int weekdayB) {
  const SelectionRepaint r = SelectionChangeBoxes(CurrentViewMetrics(), *Globals().views.style,
                                                  Calendar().grid, dayA, dayB, weekdayA, weekdayB);
  for (int i = 0; i < r.count; ++i) InvalidateBox(window, r.boxes[i]);
  if (r.daysChanged) UpdateStatusAndTitle(window, statusBar);
}

void UpdateStatusAndTitle(HWND window, HWND statusBar) {
  BuildStatusText();
  SetStatusBarText(statusBar);
  WindowTexts& texts = Texts();
  char title[sizeof texts.title];
  char minimizedTitle[sizeof texts.minimizedTitle];
  std::memcpy(title, texts.title, sizeof title);
  std::memcpy(minimizedTitle, texts.minimizedTitle, sizeof minimizedTitle);
  BuildTitles();
  if (std::strncmp(title, texts.title, sizeof title) != 0 ||
      std::strncmp(minimizedTitle, texts.minimizedTitle, sizeof minimizedTitle) != 0) {
    ApplyWindowTitle(window);
  }
}

void RefreshCaptionBand(HWND window) {
  if (BuildMonthCaptionText()) InvalidateBox(window, CaptionBand(CurrentViewMetrics(), *Globals().views.style));
}

void InvalidateWholeView(HWND window, HWND statusBar) {
  RefreshCaptionBand(window);
  UpdateStatusAndTitle(window, statusBar);
  InvalidateBox(window, WholeGridBox(CurrentViewMetrics(), *Globals().views.style));
}

}  // namespace mirt
