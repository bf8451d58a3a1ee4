// Pens and brushes of the colour groups, created from the Color section at every paint so
// that a colour another process wrote shows at the next paint.
#include "drawing/colors.h"

namespace mirt {
namespace {

constexpr int kItems = kCalendarColorItems;

// The objects of one item and column that the paints use, each made at its first use in
// a paint: the back brush and the three relief pens.
struct ItemObjects {
  HBRUSH backBrush = nullptr;
  HPEN reliefPen[3] = {};  // light, mid, dark
};

struct ColorObjects {
  bool painting = false;  // between CreateColorObjects and DeleteColorObjects
  ItemObjects items[kItems][kColorColumns];
};

ColorObjects objects[2];
// The section each group was last made from; it stays for the texts set between paints.
const ColorSection* sections[2] = {};

bool ValidGroup(int group) { return group == COLOR_GROUP_CALENDAR || group == COLOR_GROUP_LIST; }
// Item and column held to the group's table, so a stray number reads a real entry.
int ItemIndex(int group, int item) { return item >= 0 && item < ColorItemCount(group) ? item : 0; }
int ColumnIndex(int column) { return column >= 0 && column < kColorColumns ? column : 0; }

const ColorGroup* Colors(int group) {
  const ColorSection* section = sections[group];
  return section != nullptr ? &ColorGroupOf(*section, group) : nullptr;
}

COLORREF Background(int group, int item, int column) {
  return static_cast<COLORREF>(Colors(group)->colors[item][column][1]);
}

// The item's objects while a paint runs, or null.
ItemObjects* Objects(int group, int item, int column) {
  if (!ValidGroup(group) || !objects[group].painting || Colors(group) == nullptr) return nullptr;
  return &objects[group].items[ItemIndex(group, item)][ColumnIndex(column)];
}

template <class T>
void Delete(T& handle) {
  if (handle != nullptr) DeleteObject(handle);
  handle = nullptr;
}

}  // namespace

// The colours are read from the section when an object is first needed in the paint, so
// a colour another process wrote shows at the next paint; only the objects a paint uses
// are made, and all of them are deleted at its end.
void CreateColorObjects(int group, const ColorSection* section) {
  if (!ValidGroup(group)) return;
  sections[group] = section;
  DeleteColorObjects(group);  // a paint that never ended must not leak its objects
  objects[group].painting = true;
}

void DeleteColorObjects(int group) {
  if (!ValidGroup(group)) return;
  for (auto& row : objects[group].items)
    for (ItemObjects& o : row) {
      Delete(o.backBrush);
      for (HPEN& pen : o.reliefPen) Delete(pen);
    }
  objects[group].painting = false;
}

COLORREF ItemTextColor(int item, int column, int group, COLORREF otherwise) {
  const ColorGroup* g = ValidGroup(group) ? Colors(group) : nullptr;
  if (g == nullptr) return otherwise;
  return static_cast<COLORREF>(g->colors[ItemIndex(group, item)][ColumnIndex(column)][0]);
}

COLORREF SetItemTextColor(HDC dc, int item, int column, int group) {
  const COLORREF current = GetTextColor(dc);
  return SetTextColor(dc, ItemTextColor(item, column, group, current));
}

HBRUSH ItemBackBrush(int group, int item, int column) {
  ItemObjects* o = Objects(group, item, column);
  if (o == nullptr) return nullptr;
  if (o->backBrush == nullptr)
    o->backBrush = CreateSolidBrush(Background(group, ItemIndex(group, item), ColumnIndex(column)));
  return o->backBrush;
}

HBRUSH SelectItemBrush(HDC dc, int item, int column) {
  HBRUSH brush = ItemBackBrush(COLOR_GROUP_CALENDAR, item, column);
  if (brush == nullptr) return static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
  return static_cast<HBRUSH>(SelectObject(dc, brush));
}

void FillItemRect(HDC dc, int x, int y, int w, int h, int item, int column) {
  SelectItemBrush(dc, item, column);
  Rectangle(dc, x, y, x + w + 1, y + h + 1);
}

HPEN SelectReliefPen(HDC dc, int item, int column, int k) {
  ItemObjects* o = k >= 0 && k < 3 ? Objects(COLOR_GROUP_CALENDAR, item, column) : nullptr;
  if (o == nullptr) return static_cast<HPEN>(GetCurrentObject(dc, OBJ_PEN));
  if (o->reliefPen[k] == nullptr) {
    const ReliefColors c = ReliefColorsOf(Background(0, ItemIndex(0, item), ColumnIndex(column)));
    const std::uint32_t colour[3] = {c.light, c.mid, c.dark};
    o->reliefPen[k] = CreatePen(PS_SOLID, 1, static_cast<COLORREF>(colour[k]));
  }
  return static_cast<HPEN>(SelectObject(dc, o->reliefPen[k]));
}

}  // namespace mirt
