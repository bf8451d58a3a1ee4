// The text phase of a month drawing: caption, weekday names, rokuyou labels and day
// numbers of the drawn scene, measured and drawn through the wide API from Shift-JIS.
#ifndef MIRT_DRAWING_PAINT_TEXTS_H
#define MIRT_DRAWING_PAINT_TEXTS_H

#include <windows.h>

namespace mirt {

void DrawCellText(HDC dc, int column, int row, const char* text, int offset);
// Returns whether the label fitted.
bool DrawRokuyouText(HDC dc, int column, int row, const char* label, int offset);
void DrawWeekdayName(HDC dc, int weekday, int column, int offset);
void DrawMonthCaption(HDC dc, int width);
// The rokuyou labels of the grid in "font5", or none (RH 0) with `rok` off.
void DrawRokuyouLabels(HDC dc);
// Caption, weekday names, rokuyou labels and day numbers.
void DrawMonthTexts(HDC dc);

}  // namespace mirt

#endif
