// Pens and brushes of the colour groups, created from the Color section at every paint so
// that a colour another process wrote shows at the next paint.
#include "view/win32/colors.h"

#include "app/win32/app_globals.h"

namespace mirt {
namespace {

constexpr int kItems = kCalendarColorItems;

// One table per group. A null handle means "not created", which is the state at program start and
// again after DeleteColorObjects.
struct ColorObjects {
  HBRUSH foreBrush[kItems][kColorColumns] = {};
  HBRUSH backBrush[kItems][kColorColumns] = {};
  HPEN forePen[kItems][kColorColumns] = {};
  HPEN backPen[kItems][kColorColumns] = {};
  HPEN reliefPen[3][kItems][kColorColumns] = {};  // light, mid, dark
};

ColorObjects objects[2];

bool ValidGroup(int group) { return group == COLOR_GROUP_CALENDAR || group == COLOR_GROUP_LIST; }
// Item and column held to the group's table, so a stray number reads a real entry.
int ItemIndex(int group, int item) { return item >= 0 && item < ColorItemCount(group) ? item : 0; }
int ColumnIndex(int column) { return column >= 0 && column < kColorColumns ? column : 0; }

const ColorGroup* Colors(int group) {
  const ColorSection* section = Globals().colorView;
  return section != nullptr ? &ColorGroupOf(*section, group) : nullptr;
}

HPEN SolidPen(COLORREF colour) { return CreatePen(PS_SOLID, 1, colour); }

// Takes the array by reference so that its bounds stay known. Clearing each handle lets a second
// call pass over it instead of deleting it twice.
template <class T>
void DeleteAll(T (&handles)[kItems][kColorColumns]) {
  for (auto& row : handles)
    for (T& h : row) {
      if (h != nullptr) DeleteObject(h);
      h = nullptr;
    }
}

}  // namespace

void CreateColorObjects(int group) {
  if (!ValidGroup(group)) return;
  const ColorGroup* g = Colors(group);
  if (g == nullptr) return;
  DeleteColorObjects(group);  // a paint that never ended must not leak its objects
  ColorObjects& o = objects[group];
  // Rows from ColorItemCount(group) up to kItems stay null in all the tables.
  for (int i = 0; i < ColorItemCount(group); ++i)
    for (int j = 0; j < kColorColumns; ++j) {
      const COLORREF fore = static_cast<COLORREF>(g->colors[i][j][0]);
      const COLORREF back = static_cast<COLORREF>(g->colors[i][j][1]);
      // The relief shades come from the back colour alone; the fore colour has no part in them.
      const ReliefColors relief = ReliefColorsOf(back);
      o.foreBrush[i][j] = CreateSolidBrush(fore);
      o.backBrush[i][j] = CreateSolidBrush(back);
      o.forePen[i][j] = SolidPen(fore);
      o.backPen[i][j] = SolidPen(back);
      o.reliefPen[0][i][j] = SolidPen(relief.light);
      o.reliefPen[1][i][j] = SolidPen(relief.mid);
      o.reliefPen[2][i][j] = SolidPen(relief.dark);
    }
}

// GDI does not delete a pen or brush that is still selected into a DC, so select others before
// calling this.
void DeleteColorObjects(int group) {
  if (!ValidGroup(group)) return;
  ColorObjects& o = objects[group];
  DeleteAll(o.foreBrush);
  DeleteAll(o.backBrush);
  DeleteAll(o.forePen);
  DeleteAll(o.backPen);
  for (auto& pens : o.reliefPen) DeleteAll(pens);
}

COLORREF SetItemTextColor(HDC dc, int item, int column, int group) {
  const ColorGroup* g = ValidGroup(group) ? Colors(group) : nullptr;
  // Without colours the DC is left alone and its current colour returned, so a caller can restore
  // the result either way.
  if (g == nullptr) return GetTextColor(dc);
  return SetTextColor(dc, static_cast<COLORREF>(g->colors[ItemIndex(group, item)][ColumnIndex(column)][0]));
}

// The brush stays owned by the table, so callers must not delete it. It is null outside the span
// between create and delete.
HBRUSH ItemBackBrush(int group, int item, int column) {
  if (!ValidGroup(group)) return nullptr;
  return objects[group].backBrush[ItemIndex(group, item)][ColumnIndex(column)];
}

HBRUSH SelectItemBrush(HDC dc, int item, int column) {
  HBRUSH brush = ItemBackBrush(COLOR_GROUP_CALENDAR, item, column);
  if (brush == nullptr) return static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
  return static_cast<HBRUSH>(SelectObject(dc, brush));
}

void FillItemRect(HDC dc, int x, int y, int w, int h, int item, int column) {
  SelectItemBrush(dc, item, column);
  // Rectangle leaves out the right and bottom edges, and a null pen takes off one pixel more. With
  // x = 10 and w = 20 the right edge is 31, so a null pen fills pixels 10 to 29, exactly w. The
  // item's brush stays selected afterwards.
  Rectangle(dc, x, y, x + w + 1, y + h + 1);
}

HPEN SelectReliefPen(HDC dc, int item, int column, int k) {
  // A k outside 0 to 2 selects nothing, unlike a stray item or column, which falls back to entry
  // 0.
  HPEN pen = k >= 0 && k < 3 ? objects[COLOR_GROUP_CALENDAR].reliefPen[k][ItemIndex(0, item)][ColumnIndex(column)]
                             : nullptr;
  if (pen == nullptr) return static_cast<HPEN>(GetCurrentObject(dc, OBJ_PEN));
  return static_cast<HPEN>(SelectObject(dc, pen));
}

}  // namespace mirt
