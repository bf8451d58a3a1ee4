// Painting the month view: the paint cycle, the caption band, the weekday band, the day
// grid with its relief and texts, and the paint objects kept for one paint.
#ifndef MIRT_VIEW_WIN32_PAINT_H
#define MIRT_VIEW_WIN32_PAINT_H

#include <windows.h>

#include "view/cell_kinds.h"

namespace mirt {

// The handler of WM_PAINT of the calendar window.
void PaintCalendar(HWND window, int statusHeight);
// The caption band, the weekday band and the grid.
void DrawMonthView(HDC dc);
// The null pen and the black brush of one paint.
void CreatePaintObjects();
// Deletes only what exists, then forgets it.
void DeletePaintObjects();
// The black brush of the current paint (the footer glyphs), null outside a paint.
HBRUSH PaintBlackBrush();

// Figure k (0 light, 1 mid, 2 dark) of the item's relief style, with the selected pen.
void DrawReliefFigure(HDC dc, int k, int item, int x, int y, int w, int h);
// The three figures of a day cell, each with its pen of the item and colour column.
void DrawRelief(HDC dc, int item, int column, int row, int colorColumn);

// The displayed month as the paint sees it, and the paint's selected cell.
GridView PaintGrid();
const SelectedCell& PaintSelectedCell();
void FindSelectedCell();
bool IsOrdinaryCell(int column, int row);

// Texts, measured and drawn through the wide API from Shift-JIS.
void DrawCellText(HDC dc, int column, int row, const char* text, int offset);
// Returns whether the label fitted.
bool DrawRokuyouText(HDC dc, int column, int row, const char* label, int offset);
void DrawWeekdayName(HDC dc, int weekday, int column, int offset);
void DrawMonthCaption(HDC dc, int width);
// The text phase: caption, weekday names, rokuyou labels and day numbers.
void DrawMonthTexts(HDC dc);
// The rokuyou labels of the grid in "font5", or none (RH 0) with `rok` off.
void DrawRokuyouLabels(HDC dc);

}  // namespace mirt

#endif
