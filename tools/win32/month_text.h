// The yardstick of the calendar's paint: a month of Japanese text (42 day numbers and 42
// rokuyou) drawn with TextOutW in the calendar's face, with nothing else of the calendar.
// Shared by the reference program and the paint scenario.
#ifndef MIRT_TOOLS_WIN32_MONTH_TEXT_H
#define MIRT_TOOLS_WIN32_MONTH_TEXT_H

#include <windows.h>

#include <cwchar>

namespace mirt::tools {

// The calendar's default face, "ＭＳ Ｐゴシック", at the size the calendar's day numbers use.
inline HFONT CreateMonthTextFont() {
  LOGFONTW font{};
  font.lfHeight = -12;
  font.lfCharSet = SHIFTJIS_CHARSET;
  std::wcscpy(font.lfFaceName, L"ＭＳ Ｐゴシック");
  return CreateFontIndirectW(&font);
}

// Seven columns of six rows below a 42-pixel header, each cell its day number over its
// rokuyou, as the calendar lays out a month.
inline void PaintMonthText(HDC dc, const RECT& client, HFONT font) {
  static const wchar_t* const kRokuyou[6] = {L"先勝", L"友引", L"先負",
                                             L"仏滅", L"大安", L"赤口"};
  const int cellWidth = (client.right - client.left) / 7;
  const int cellHeight = (client.bottom - client.top - 42) / 6;
  HGDIOBJ old = SelectObject(dc, font);
  SetBkMode(dc, TRANSPARENT);
  for (int i = 0; i < 42; ++i) {
    const int x = (i % 7) * cellWidth + 2, y = 42 + (i / 7) * cellHeight + 2;
    const int number = i % 31 + 1;
    const wchar_t day[2] = {static_cast<wchar_t>(number < 10 ? L'0' + number : L'0' + number / 10),
                            static_cast<wchar_t>(L'0' + number % 10)};
    TextOutW(dc, x, y, day, number < 10 ? 1 : 2);
    TextOutW(dc, x, y + cellHeight / 2, kRokuyou[i % 6], 2);
  }
  SelectObject(dc, old);
}

}  // namespace mirt::tools

#endif
