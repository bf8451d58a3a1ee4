// Font objects of a group (0 the calendar, five fonts; 1 the list window, two fonts),
// created from the Font section. Font objects belong to the process that made them; each
// group to the thread that uses it.
#ifndef MIRT_DRAWING_FONTS_H
#define MIRT_DRAWING_FONTS_H

#include <windows.h>

#include "view/font_settings.h"
#include "view/layout.h"

namespace mirt {

// Takes the Western default face when the Mirt section's locale flag is set, loads the
// group's settings from its file when asked (calendarIni for group 0, listIni for group 1),
// then creates the group's fonts for the window from the Font section. `cell` is the
// calendar's cell size, which the sizes of cell-relative fonts follow.
void SetUpFonts(HWND window, int group, bool load, const SharedViews& views, const CellSize& cell);
void LoadFontSettings(int group, const SharedViews& views);
// Fills missing sizes of `section` from the window's default font, then creates a font for
// every slot whose face is installed; other faces are replaced by the default face (or
// "System").
void CreateFonts(HWND window, int group, FontSection* section, const CellSize& cell);
// Deletes only what exists, then forgets it.
void DeleteFonts(int group);
// Selects font `index` of the group and returns the font it replaced; a slot without a
// font leaves the current font selected (and returns it).
HFONT SelectItemFont(HDC dc, int group, int index);
// The font of a slot, or null.
HFONT ItemFont(int group, int index);

}  // namespace mirt

#endif
