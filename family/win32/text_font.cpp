// The family's text font.
#include "family/win32/text_font.h"

namespace mirt {

HFONT CreateFamilyTextFont() {
  HDC screen = GetDC(nullptr);
  // A negative height asks for the character height without internal leading: at 96 dots per inch,
  // 9 points give -12. The screen DC is needed only for this.
  const int height = -MulDiv(9, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  // ＭＳ Ｐゴシック
  return CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     VARIABLE_PITCH | FF_SWISS, L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF");
}

}  // namespace mirt
