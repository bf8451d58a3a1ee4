// The text phase of the month view: the caption, the weekday names, the rokuyou labels in
// two passes and the day numbers of every kind of cell.
#include "drawing/paint_texts.h"

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/colors.h"
#include "drawing/font_set.h"
#include "drawing/month_scene.h"
#include "drawing/paint_cells.h"
#include "drawing/text_runs.h"
#include "family/win32/wide_text.h"
#include "view/color_scheme.h"
#include "view/layout.h"
#include "view/text_places.h"

namespace mirt {
namespace {

// Draws the texts of one month into a device context in a fixed order: caption, weekday names,
// rokuyou labels, day numbers. DrawMonthTexts selects a font slot before each step because every
// text is measured in the font currently in the context. The rokuyou step hands the size of its
// labels on to the day numbers. Except for the caption, texts go through TextRuns, which keeps
// pointers to the measured texts, so the vectors holding them are reserved up front and must not
// reallocate before Draw.
int Offset(const MonthScene& scene, int item) {
  return TextOffsetOfStyle(scene.color->calendar.relief[item]);
}

TextSize Measure(HDC dc, const std::wstring& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

// The text measured in the slot's font, or in the stand-in face where that font lacks
// its glyphs; the slot's font is selected.
MeasuredText MeasureInSlot(HDC dc, const MonthScene& scene, int slot, std::wstring text) {
  const FontSet& fonts = *scene.fonts;
  HFONT own = fonts.Font(slot);
  HFONT font = fonts.FallsBack(slot) ? fonts.FontForText(dc, slot, text) : own;
  return MeasureText(dc, std::move(text), font != own ? font : nullptr);
}

void Draw(HDC dc, const Point& at, const std::wstring& text) {
  TextOutW(dc, at.x, at.y, text.c_str(), static_cast<int>(text.size()));
}

// The scene's texts are fixed-size byte fields that may be filled to the last byte without a
// terminator, so the scan for the end stops at maxBytes.
std::wstring Wide(const char* text, std::size_t maxBytes) {
  return WideFromSjis(std::string_view(text, strnlen(text, maxBytes)));
}

// Four bytes hold at most two double-byte Shift-JIS characters.
std::wstring RokuyouLabel(const MonthScene& scene, int cell) {
  return Wide(scene.grid->cellRokuyou[cell], 4);
}

void AddWeekdayName(HDC dc, TextRuns& runs, std::vector<MeasuredText>& texts,
                    const MonthScene& scene, int weekday, int column, int offset, COLORREF color) {
  if (weekday < 0 || weekday > 6) return;
  const char (&label)[16] = scene.labels.weekdayLabels[weekday];
  texts.push_back(MeasureInSlot(dc, scene, 1, Wide(label, sizeof label)));
  const MeasuredText& text = texts.back();
  const auto at = WeekdayNamePlace(scene.metrics, *scene.style, column, text.size, offset);
  if (at) runs.Add(at->x, at->y, color, text);
}

void DrawMonthCaption(HDC dc, const MonthScene& scene) {
  const MonthLabels& labels = scene.labels;
  const std::size_t size =
      static_cast<std::size_t>(labels.captionSize > 0 ? labels.captionSize : 0);
  const std::size_t length =
      static_cast<std::size_t>(labels.captionLength) < size
          ? static_cast<std::size_t>(labels.captionLength > 0 ? labels.captionLength : 0)
          : size;
  const std::wstring wide = WideFromSjis(std::string_view(labels.caption, length));
  HGDIOBJ own = GetCurrentObject(dc, OBJ_FONT);
  if (scene.fonts->FallsBack(0)) SelectObject(dc, scene.fonts->FontForText(dc, 0, wide));
  const auto at = CaptionPlace(*scene.style, scene.metrics.clientWidth, Measure(dc, wide));
  if (at) Draw(dc, *at, wide);
  SelectObject(dc, own);
}

void DrawWeekdayNames(HDC dc, const MonthScene& scene, const PaintColors& colors) {
  const int sps = scene.style->sps;
  const int selected = scene.selected.weekday;
  const COLORREF current = GetTextColor(dc);
  std::vector<MeasuredText> texts;
  texts.reserve(7);
  TextRuns runs(dc);
  if (selected >= 0 && selected < 7) {
    AddWeekdayName(dc, runs, texts, scene, selected, WeekdayColumn(selected, sps),
                   Offset(scene, ITEM_WEEKDAY_SELECTED),
                   colors.TextColor(ITEM_WEEKDAY_SELECTED, WeekdayColorColumn(selected), current));
  }
  for (int w = 0; w < 7; ++w) {
    if (w == selected) continue;
    AddWeekdayName(dc, runs, texts, scene, w, WeekdayColumn(w, sps), -1,
                   colors.TextColor(ITEM_WEEKDAY + (w == selected ? 1 : 0), WeekdayColorColumn(w),
                                    current));
  }
  runs.Draw();
}

// The rokuyou labels of the grid in "font5", or none (RH 0) with `rok` off. Returns RW and
// RH of the labels, for the day numbers above them.
TextSize DrawRokuyouLabels(HDC dc, const MonthScene& scene, const PaintCells& cells,
                           const PaintColors& colors) {
  const MonthGrid& grid = *scene.grid;
  TextSize rokuyouSize{};
  if (scene.style->rok == 0 || grid.rokuyouShown == 0) return rokuyouSize;
  scene.fonts->Select(dc, 4);
  // Six labels in all: each measured once (the first one measured gives RW and RH).
  std::vector<MeasuredText> labels;
  labels.reserve(kGridColumns * kGridRows);
  auto measured = [&](int cell) -> const MeasuredText& {
    std::wstring label = RokuyouLabel(scene, cell);
    for (const MeasuredText& m : labels)
      if (m.text == label) return m;
    labels.push_back(MeasureInSlot(dc, scene, 4, std::move(label)));
    if (labels.size() == 1) rokuyouSize = labels.front().size;
    return labels.back();
  };
  const COLORREF current = GetTextColor(dc);
  TextRuns runs(dc);
  const COLORREF otherMonth = colors.TextColor(ITEM_BACKGROUND, 0, current);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const int cell = CellIndex(c, r);
      if (!IsOtherMonthCell(grid.cellDay[cell])) continue;
      const MeasuredText& label = measured(cell);
      const auto at = RokuyouPlace(scene.metrics, *scene.style, c, r, rokuyouSize,
                                   Offset(scene, ITEM_BACKGROUND));
      // An other month's label that does not fit ends all rokuyou drawing of the paint.
      if (!at) {
        runs.Draw();
        return rokuyouSize;
      }
      runs.Add(at->x, at->y, otherMonth, label);
    }
  const COLORREF rokuyou = colors.TextColor(ITEM_ROKUYOU, 0, current);
  for (int r = 0; r < kGridRows; ++r)
    for (int c = 0; c < kGridColumns; ++c) {
      const int cell = CellIndex(c, r);
      if (IsOtherMonthCell(grid.cellDay[cell])) continue;
      const MeasuredText& label = measured(cell);
      const int offset = Offset(scene, DescribeCell(cells, c, r).rokuyouOffsetItem);
      if (const auto at = RokuyouPlace(scene.metrics, *scene.style, c, r, rokuyouSize, offset))
        runs.Add(at->x, at->y, rokuyou, label);
    }
  runs.Draw();
  return rokuyouSize;
}

// One day number to draw: its cell, font slot, colour and the item of its text offset.
struct DayNumber {
  // DayNumbersToDraw fills this by position, so the order of the fields matters.
  int column, row, fontSlot, item, colorColumn, offsetItem;
};

// The day numbers in the order of their kinds: the other months' (up to the first empty
// cell, column by column), the selected day, the ordinary days, the special days.
std::vector<DayNumber> DayNumbersToDraw(const MonthScene& scene, const PaintCells& cells) {
  const MonthGrid& grid = *scene.grid;
  std::vector<DayNumber> numbers;
  numbers.reserve(kGridColumns * kGridRows);
  bool walking = true;
  for (int c = 0; c < kGridColumns && walking; ++c)
    for (int r = 0; r < kGridRows; ++r) {
      const int day = grid.cellDay[CellIndex(c, r)];
      if (day == 0) {
        // The break leaves only the row loop; the flag ends the column loop too. Other months'
        // days beyond the first empty cell are therefore not listed.
        walking = false;
        break;
      }
      if (IsOtherMonthCell(day))
        numbers.push_back({c, r, 2, ITEM_BACKGROUND, 0, ITEM_BACKGROUND});
    }
  auto add = [&](int c, int r, const CellLook& look) {
    numbers.push_back({c, r, look.fontSlot, look.item, look.colorColumn, look.textOffsetItem});
  };
  const SelectedCell& selected = cells.selected;
  if (selected.found)
    add(selected.column, selected.row, DescribeCell(cells, selected.column, selected.row));
  for (int kind : {CELL_ORDINARY, CELL_SPECIAL})
    for (int c = 0; c < kGridColumns; ++c)
      for (int r = 0; r < kGridRows; ++r) {
        const CellLook look = DescribeCell(cells, c, r);
        if (look.kind == kind) add(c, r, look);
      }
  return numbers;
}

// The day numbers, font slot by font slot, each slot's texts drawn in runs.
void DrawDayNumbers(HDC dc, const MonthScene& scene, const PaintCells& cells,
                    const PaintColors& colors, const TextSize& rokuyouSize) {
  const std::vector<DayNumber> numbers = DayNumbersToDraw(scene, cells);
  std::vector<MeasuredText> texts;
  texts.reserve(numbers.size());
  const COLORREF current = GetTextColor(dc);
  TextRuns runs(dc);
  bool done[kMaxFontSlots] = {};
  for (const DayNumber& first : numbers) {
    if (first.fontSlot < 0 || first.fontSlot >= kMaxFontSlots || done[first.fontSlot]) continue;
    done[first.fontSlot] = true;
    scene.fonts->Select(dc, first.fontSlot);
    for (const DayNumber& n : numbers) {
      if (n.fontSlot != first.fontSlot) continue;
      texts.push_back(
          MeasureText(dc, Wide(scene.grid->cellDayText[CellIndex(n.column, n.row)], 3)));
      const MeasuredText& text = texts.back();
      const auto at = DayNumberPlace(scene.metrics, *scene.style, n.column, n.row, text.size,
                                     rokuyouSize.height, Offset(scene, n.offsetItem));
      if (at)
        runs.Add(at->x, at->y, colors.TextColor(n.item, n.colorColumn, current), text);
    }
    runs.Draw();
  }
}

}  // namespace

void DrawMonthTexts(HDC dc, const MonthScene& scene, const PaintCells& cells,
                    const PaintColors& colors) {
  const COLORREF oldColor = colors.SetTextColorOf(dc, ITEM_DATE, 0);
  HFONT oldFont = scene.fonts->Select(dc, 0);
  DrawMonthCaption(dc, scene);
  scene.fonts->Select(dc, 1);
  DrawWeekdayNames(dc, scene, colors);
  const TextSize rokuyouSize = DrawRokuyouLabels(dc, scene, cells, colors);
  DrawDayNumbers(dc, scene, cells, colors, rokuyouSize);
  SelectObject(dc, oldFont);
  SetTextColor(dc, oldColor);
}

}  // namespace mirt
