// Pens and brushes of a colour group made from the Color section at the start of a paint,
// and the operations that set text colours, fill items and select relief pens.
#ifndef MIRT_DRAWING_COLORS_H
#define MIRT_DRAWING_COLORS_H

#include <windows.h>

#include "view/color_scheme.h"

namespace mirt {

// Starts a paint's pens and brushes of the group (0 calendar, 1 list): each is made from
// the section's current colour when first used and lives until DeleteColorObjects of the
// same group. Each group belongs to the thread that paints with it.
void CreateColorObjects(int group, const ColorSection* section);
// Deletes only what exists, then forgets it.
void DeleteColorObjects(int group);
// The item's foreground colour of that column, read from the section; returns the previous.
COLORREF SetItemTextColor(HDC dc, int item, int column, int group);
// That colour itself, or `otherwise` while the group has no section.
COLORREF ItemTextColor(int item, int column, int group, COLORREF otherwise);
// The back brush of a group-0 item and column selected; returns the brush it replaced.
HBRUSH SelectItemBrush(HDC dc, int item, int column);
// Selects the back brush of a group-0 item and column and draws a rectangle from (x, y) to
// (x + w + 1, y + h + 1) with the current pen; the brush stays selected.
void FillItemRect(HDC dc, int x, int y, int w, int h, int item, int column);
// k: 0 light, 1 mid, 2 dark pen of a group-0 item and column; returns the pen it replaced.
HPEN SelectReliefPen(HDC dc, int item, int column, int k);
// The back brush of any group's item and column between CreateColorObjects and
// DeleteColorObjects (null outside), for the list window's fills.
HBRUSH ItemBackBrush(int group, int item, int column);

}  // namespace mirt

#endif
