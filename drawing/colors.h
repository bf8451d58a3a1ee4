// The pens and brushes of one paint of a colour group, made from the Color section when
// first used, so that a colour another process wrote shows at the next paint, and deleted
// when the paint's object goes; and the operations that set text colours, fill items and
// select relief pens.
#ifndef MIRT_DRAWING_COLORS_H
#define MIRT_DRAWING_COLORS_H

#include <windows.h>

#include "view/color_scheme.h"

namespace mirt {

class PaintColors {
 public:
  // group: 0 the calendar, 1 the list window; a null section or another group gives
  // no objects and leaves every colour as the device context has it. The relief pens
  // are one drawing unit wide at `scale`.
  PaintColors(int group, const ColorSection* section, double scale = 1);
  PaintColors(const PaintColors&) = delete;
  PaintColors& operator=(const PaintColors&) = delete;
  ~PaintColors();

  // The item's foreground colour of that column, or `otherwise` without a section.
  COLORREF TextColor(int item, int column, COLORREF otherwise) const;
  // Sets that colour; returns the previous.
  COLORREF SetTextColorOf(HDC dc, int item, int column) const;
  // The item's back brush, or null without a section.
  HBRUSH BackBrush(int item, int column);
  // The back brush selected; returns the brush it replaced.
  HBRUSH SelectBackBrush(HDC dc, int item, int column);
  // Selects the back brush and draws a rectangle from (x, y) to (x + w + 1, y + h + 1)
  // with the current pen; the brush stays selected.
  void FillItemRect(HDC dc, int x, int y, int w, int h, int item, int column);
  // k: 0 light, 1 mid, 2 dark colour of the item's background relief (black without a
  // section).
  COLORREF ReliefColor(int item, int column, int k) const;
  // k: 0 light, 1 mid, 2 dark pen of the item's background; returns the pen it replaced.
  HPEN SelectReliefPen(HDC dc, int item, int column, int k);

 private:
  struct ItemObjects {
    HBRUSH backBrush = nullptr;
    HPEN reliefPen[3] = {};  // light, mid, dark
  };
  COLORREF Background(int item, int column) const;
  ItemObjects* Objects(int item, int column);
  int ItemIndex(int item) const;

  int group_;
  double scale_;
  const ColorGroup* colors_ = nullptr;
  ItemObjects items_[kCalendarColorItems][kColorColumns];
};

}  // namespace mirt

#endif
