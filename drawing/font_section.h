// What the program that owns a Font section writes into it before fonts are made from it:
// the default face, the settings read from the group's file, the sizes left 0 taken from
// the window's default font, and a face that is not installed replaced by the default face
// (or "System"), so every later reader sees the filled-in values.
#ifndef MIRT_DRAWING_FONT_SECTION_H
#define MIRT_DRAWING_FONT_SECTION_H

#include <windows.h>

#include "view/font_settings.h"

namespace mirt {

// Takes the Western default face when the Mirt section's locale flag is set, loads the
// group's settings from its file when asked (calendarIni for group 0, listIni for group 1),
// then completes the group in the section.
void SetUpFontSection(HWND window, int group, bool load, const SharedViews& views);
void LoadFontSettings(int group, const SharedViews& views);
// Missing sizes from the window's default font (and, for the list, line heights raised to
// them), then faces the window's device context does not list replaced.
void CompleteFontSection(HWND window, FontSection& section, int group);

}  // namespace mirt

#endif
