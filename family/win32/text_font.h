// The font of the family's small windows (the editors, the reminders' notice): ＭＳ Ｐゴシック
// at 9 points, which every Japanese system has. The caller deletes it.
#ifndef MIRT_FAMILY_WIN32_TEXT_FONT_H
#define MIRT_FAMILY_WIN32_TEXT_FONT_H

#include <windows.h>

namespace mirt {

HFONT CreateFamilyTextFont();

}  // namespace mirt

#endif
