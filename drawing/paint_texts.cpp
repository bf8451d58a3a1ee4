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

// RW and RH of this paint's rokuyou labels; RH 0 when none is drawn.
TextSize rokuyouSize;

const StyleSection& Style() { return *DrawnScene().style; }
ViewMetrics Metrics() { return DrawnScene().metrics; }
int Offset(int item) { return TextOffsetOfStyle(DrawnScene().color->calendar.relief[item]); }
const MonthGrid& Grid() { return *DrawnScene().grid; }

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

std::wstring RokuyouLabel(int cell) {
  return Wide(Grid().cellRokuyou[cell], 4);
}

void DrawWeekdayNames(HDC dc) {
  const int sps = Style().sps;
  const int selected = GetSelectedWeekday();
  if (selected >= 0 && selected < 7) {
    SetItemTextColor(dc, ITEM_WEEKDAY_SELECTED, WeekdayColorColumn(selected), COLOR_GROUP_CALENDAR);
    DrawWeekdayName(dc, selected, WeekdayColumn(selected, sps), Offset(ITEM_WEEKDAY_SELECTED));
  }
  for (int w = 0; w < 7; ++w) {
    if (w == selected) continue;
    SetItemTextColor(dc, ITEM_WEEKDAY + IsSelectedWeekday(w), WeekdayColorColumn(w), COLOR_GROUP_CALENDAR);
    DrawWeekdayName(dc, w, WeekdayColumn(w, sps), -1);
  }
}

void DrawNumber(HDC dc, int column, int row, const CellLook& look) {
  SelectItemFont(dc, FONT_GROUP_CALENDAR, look.fontSlot);
  SetItemTextColor(dc, look.item, look.colorColumn, COLOR_GROUP_CALENDAR);
  DrawCellText(dc, column, row, Grid().cellDayText[CellIndex(column, row)],
               Offset(look.textOffsetItem));
}

void DrawDayNumbers(HDC dc) {
  const GridView v = PaintGrid();
  const SelectedCell& selected = PaintSelectedCell();
  SelectItemFont(dc, FONT_GROUP_CALENDAR, 2);
  SetItemTextColor(dc, ITEM_BACKGROUND, 0, COLOR_GROUP_CALENDAR);
  bool walking = true;
  for (int c = 0; c < kGridColumns && walking; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      const int day = v.grid.cellDay[CellIndex(c, r)];
      if (day == 0) {
        walking = false;
        break;
      }
      if (IsOtherMonthCell(day)) DrawCellText(dc, c, r, v.grid.cellDayText[CellIndex(c, r)], Offset(ITEM_BACKGROUND));
    }
  if (selected.found)
    DrawNumber(dc, selected.column, selected.row, DescribeCell(v, selected.column, selected.row, selected));
  for (int kind : {CELL_ORDINARY, CELL_SPECIAL})
    for (int c = 0; c < kGridColumns; ++c)
      for (int r = 0; r < kGridRows; ++r) {
        const CellLook look = DescribeCell(v, c, r, selected);
        if (look.kind == kind) DrawNumber(dc, c, r, look);
      }
}

}  // namespace

void DrawCellText(HDC dc, int column, int row, const char* text, int offset) {
  const std::wstring wide = Wide(text, 3);
  const auto at = DayNumberPlace(Metrics(), Style(), column, row, Measure(dc, wide), rokuyouSize.height, offset);
  if (at) Draw(dc, *at, wide);
}

bool DrawRokuyouText(HDC dc, int column, int row, const char* label, int offset) {
  const auto at = RokuyouPlace(Metrics(), Style(), column, row, rokuyouSize, offset);
  if (!at) return false;
  Draw(dc, *at, Wide(label, 4));
  return true;
}

void DrawWeekdayName(HDC dc, int weekday, int column, int offset) {
  if (weekday < 0 || weekday > 6) return;
  const char (&label)[16] = DrawnScene().weekdayLabels[weekday];
  const std::wstring wide = Wide(label, sizeof label);
  const auto at = WeekdayNamePlace(Metrics(), Style(), column, Measure(dc, wide), offset);
  if (at) Draw(dc, *at, wide);
}

void DrawMonthCaption(HDC dc, int width) {
  const MonthScene& t = DrawnScene();
  const std::size_t size = static_cast<std::size_t>(t.captionSize > 0 ? t.captionSize : 0);
  const std::size_t length = static_cast<std::size_t>(t.captionLength) < size
                                 ? static_cast<std::size_t>(t.captionLength > 0 ? t.captionLength : 0)
                                 : size;
  const std::wstring wide = WideFromSjis(std::string_view(t.caption, length));
  const auto at = CaptionPlace(Style(), width, Measure(dc, wide));
  if (at) Draw(dc, *at, wide);
}

void DrawRokuyouLabels(HDC dc) {
  const MonthGrid& grid = Grid();
  rokuyouSize = {};
  if (Style().rok == 0 || grid.rokuyouShown == 0) return;
  const GridView v = PaintGrid();
  const SelectedCell& selected = PaintSelectedCell();
  SelectItemFont(dc, FONT_GROUP_CALENDAR, 4);
  bool measured = false;
  auto measureOnce = [&](int cell) {
    if (!measured) rokuyouSize = Measure(dc, RokuyouLabel(cell));
    measured = true;
  };
  SetItemTextColor(dc, ITEM_BACKGROUND, 0, COLOR_GROUP_CALENDAR);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const int cell = CellIndex(c, r);
      if (!IsOtherMonthCell(grid.cellDay[cell])) continue;
      measureOnce(cell);
      // An other month's label that does not fit ends all rokuyou drawing of the paint.
      if (!DrawRokuyouText(dc, c, r, grid.cellRokuyou[cell], Offset(ITEM_BACKGROUND))) return;
    }
  SetItemTextColor(dc, ITEM_ROKUYOU, 0, COLOR_GROUP_CALENDAR);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const int cell = CellIndex(c, r);
      if (IsOtherMonthCell(grid.cellDay[cell])) continue;
      measureOnce(cell);
      DrawRokuyouText(dc, c, r, grid.cellRokuyou[cell], Offset(DescribeCell(v, c, r, selected).rokuyouOffsetItem));
    }
}

void DrawMonthTexts(HDC dc) {
  const COLORREF oldColor = SetItemTextColor(dc, ITEM_DATE, 0, COLOR_GROUP_CALENDAR);
  HFONT oldFont = SelectItemFont(dc, FONT_GROUP_CALENDAR, 0);
  DrawMonthCaption(dc, Metrics().clientWidth);
  SelectItemFont(dc, FONT_GROUP_CALENDAR, 1);
  DrawWeekdayNames(dc);
  DrawRokuyouLabels(dc);
  DrawDayNumbers(dc);
  SelectObject(dc, oldFont);
  SetTextColor(dc, oldColor);
}

}  // namespace mirt
