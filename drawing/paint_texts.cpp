// The text phase of the month view: the caption, the weekday names, the rokuyou labels in
// two passes and the day numbers of every kind of cell.
#include "drawing/paint_texts.h"

#include <cstring>
#include <string>
#include <string_view>

#include "drawing/colors.h"
#include "drawing/fonts.h"
#include "drawing/month_scene.h"
#include "drawing/paint_cells.h"
#include "engine/mirtcore.h"
#include "family/win32/wide_text.h"
#include "view/color_scheme.h"
#include "view/layout.h"
#include "view/text_places.h"

namespace mirt {
namespace {

int Offset(const MonthScene& scene, int item) {
  return TextOffsetOfStyle(scene.color->calendar.relief[item]);
}

TextSize Measure(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

void Draw(HDC dc, const Point& at, const std::wstring& text) {
  TextOutW(dc, at.x, at.y, text.c_str(), static_cast<int>(text.size()));
}

std::wstring Wide(const char* text, std::size_t maxBytes) {
  return WideFromSjis(std::string_view(text, strnlen(text, maxBytes)));
}

std::wstring RokuyouLabel(const MonthScene& scene, int cell) {
  return Wide(scene.grid->cellRokuyou[cell], 4);
}

// rokuyouSize: RW and RH of this paint's rokuyou labels; RH 0 when none is drawn.
void DrawCellText(HDC dc, const MonthScene& scene, int column, int row, const char* text,
                  int offset, const TextSize& rokuyouSize) {
  const std::wstring wide = Wide(text, 3);
  const auto at = DayNumberPlace(scene.metrics, *scene.style, column, row, Measure(dc, wide),
                                 rokuyouSize.height, offset);
  if (at) Draw(dc, *at, wide);
}

// Returns whether the label fitted.
bool DrawRokuyouText(HDC dc, const MonthScene& scene, int column, int row, const char* label,
                     int offset, const TextSize& rokuyouSize) {
  const auto at = RokuyouPlace(scene.metrics, *scene.style, column, row, rokuyouSize, offset);
  if (!at) return false;
  Draw(dc, *at, Wide(label, 4));
  return true;
}

void DrawWeekdayName(HDC dc, const MonthScene& scene, int weekday, int column, int offset) {
  if (weekday < 0 || weekday > 6) return;
  const char (&label)[16] = scene.weekdayLabels[weekday];
  const std::wstring wide = Wide(label, sizeof label);
  const auto at = WeekdayNamePlace(scene.metrics, *scene.style, column, Measure(dc, wide), offset);
  if (at) Draw(dc, *at, wide);
}

void DrawMonthCaption(HDC dc, const MonthScene& scene) {
  const std::size_t size = static_cast<std::size_t>(scene.captionSize > 0 ? scene.captionSize : 0);
  const std::size_t length =
      static_cast<std::size_t>(scene.captionLength) < size
          ? static_cast<std::size_t>(scene.captionLength > 0 ? scene.captionLength : 0)
          : size;
  const std::wstring wide = WideFromSjis(std::string_view(scene.caption, length));
  const auto at = CaptionPlace(*scene.style, scene.metrics.clientWidth, Measure(dc, wide));
  if (at) Draw(dc, *at, wide);
}

void DrawWeekdayNames(HDC dc, const MonthScene& scene) {
  const int sps = scene.style->sps;
  const int selected = GetSelectedWeekday();
  if (selected >= 0 && selected < 7) {
    SetItemTextColor(dc, ITEM_WEEKDAY_SELECTED, WeekdayColorColumn(selected), COLOR_GROUP_CALENDAR);
    DrawWeekdayName(dc, scene, selected, WeekdayColumn(selected, sps),
                    Offset(scene, ITEM_WEEKDAY_SELECTED));
  }
  for (int w = 0; w < 7; ++w) {
    if (w == selected) continue;
    SetItemTextColor(dc, ITEM_WEEKDAY + IsSelectedWeekday(w), WeekdayColorColumn(w), COLOR_GROUP_CALENDAR);
    DrawWeekdayName(dc, scene, w, WeekdayColumn(w, sps), -1);
  }
}

// The rokuyou labels of the grid in "font5", or none (RH 0) with `rok` off. Returns RW and
// RH of the labels, for the day numbers above them.
TextSize DrawRokuyouLabels(HDC dc, const MonthScene& scene, const PaintCells& cells) {
  const MonthGrid& grid = *scene.grid;
  TextSize rokuyouSize{};
  if (scene.style->rok == 0 || grid.rokuyouShown == 0) return rokuyouSize;
  SelectItemFont(dc, FONT_GROUP_CALENDAR, 4);
  bool measured = false;
  auto measureOnce = [&](int cell) {
    if (!measured) rokuyouSize = Measure(dc, RokuyouLabel(scene, cell));
    measured = true;
  };
  SetItemTextColor(dc, ITEM_BACKGROUND, 0, COLOR_GROUP_CALENDAR);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const int cell = CellIndex(c, r);
      if (!IsOtherMonthCell(grid.cellDay[cell])) continue;
      measureOnce(cell);
      // An other month's label that does not fit ends all rokuyou drawing of the paint.
      if (!DrawRokuyouText(dc, scene, c, r, grid.cellRokuyou[cell], Offset(scene, ITEM_BACKGROUND),
                           rokuyouSize))
        return rokuyouSize;
    }
  SetItemTextColor(dc, ITEM_ROKUYOU, 0, COLOR_GROUP_CALENDAR);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const int cell = CellIndex(c, r);
      if (IsOtherMonthCell(grid.cellDay[cell])) continue;
      measureOnce(cell);
      DrawRokuyouText(dc, scene, c, r, grid.cellRokuyou[cell],
                      Offset(scene, DescribeCell(cells, c, r).rokuyouOffsetItem), rokuyouSize);
    }
  return rokuyouSize;
}

void DrawNumber(HDC dc, const MonthScene& scene, int column, int row, const CellLook& look,
                const TextSize& rokuyouSize) {
  SelectItemFont(dc, FONT_GROUP_CALENDAR, look.fontSlot);
  SetItemTextColor(dc, look.item, look.colorColumn, COLOR_GROUP_CALENDAR);
  DrawCellText(dc, scene, column, row, scene.grid->cellDayText[CellIndex(column, row)],
               Offset(scene, look.textOffsetItem), rokuyouSize);
}

void DrawDayNumbers(HDC dc, const MonthScene& scene, const PaintCells& cells,
                    const TextSize& rokuyouSize) {
  const MonthGrid& grid = *scene.grid;
  const SelectedCell& selected = cells.selected;
  SelectItemFont(dc, FONT_GROUP_CALENDAR, 2);
  SetItemTextColor(dc, ITEM_BACKGROUND, 0, COLOR_GROUP_CALENDAR);
  bool walking = true;
  for (int c = 0; c < kGridColumns && walking; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      const int day = grid.cellDay[CellIndex(c, r)];
      if (day == 0) {
        walking = false;
        break;
      }
      if (IsOtherMonthCell(day))
        DrawCellText(dc, scene, c, r, grid.cellDayText[CellIndex(c, r)],
                     Offset(scene, ITEM_BACKGROUND), rokuyouSize);
    }
  if (selected.found)
    DrawNumber(dc, scene, selected.column, selected.row,
               DescribeCell(cells, selected.column, selected.row), rokuyouSize);
  for (int kind : {CELL_ORDINARY, CELL_SPECIAL})
    for (int c = 0; c < kGridColumns; ++c)
      for (int r = 0; r < kGridRows; ++r) {
        const CellLook look = DescribeCell(cells, c, r);
        if (look.kind == kind) DrawNumber(dc, scene, c, r, look, rokuyouSize);
      }
}

}  // namespace

void DrawMonthTexts(HDC dc, const MonthScene& scene, const PaintCells& cells) {
  const COLORREF oldColor = SetItemTextColor(dc, ITEM_DATE, 0, COLOR_GROUP_CALENDAR);
  HFONT oldFont = SelectItemFont(dc, FONT_GROUP_CALENDAR, 0);
  DrawMonthCaption(dc, scene);
  SelectItemFont(dc, FONT_GROUP_CALENDAR, 1);
  DrawWeekdayNames(dc, scene);
  const TextSize rokuyouSize = DrawRokuyouLabels(dc, scene, cells);
  DrawDayNumbers(dc, scene, cells, rokuyouSize);
  SelectObject(dc, oldFont);
  SetTextColor(dc, oldColor);
}

}  // namespace mirt
