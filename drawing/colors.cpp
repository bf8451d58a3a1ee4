// Pens and brushes of a colour group for one paint, each made at its first use.
#include "drawing/colors.h"

#include "drawing/line_pen.h"

#include <cstdint>

namespace mirt {
namespace {

// Gives a paint the text colours, background brushes and relief pens of one colour group. Brushes
// and pens are made when first asked for, kept per item and column in items_, and deleted with the
// object. Without a colour table the methods fall back to what the device context already holds or
// to a value given by the caller.
bool ValidGroup(int group) { return group == COLOR_GROUP_CALENDAR || group == COLOR_GROUP_LIST; }
// A stray column reads a real entry.
int ColumnIndex(int column) { return column >= 0 && column < kColorColumns ? column : 0; }

template <class T>
void Delete(T& handle) {
  if (handle != nullptr) DeleteObject(handle);
  handle = nullptr;
}

}  // namespace

PaintColors::PaintColors(int group, const ColorSection* section, double scale)
    : group_(group), scale_(scale) {
  if (ValidGroup(group) && section != nullptr) colors_ = &ColorGroupOf(*section, group);
}

// GDI does not delete a pen or brush that is still selected, so callers must select their old
// objects back before this runs.
PaintColors::~PaintColors() {
  for (auto& row : items_)
    for (ItemObjects& o : row) {
      Delete(o.backBrush);
      for (HPEN& pen : o.reliefPen) Delete(pen);
    }
}

// A stray item reads the group's first.
int PaintColors::ItemIndex(int item) const {
  return item >= 0 && item < ColorItemCount(group_) ? item : 0;
}

// Reads colors_ untested: callers check it first, BackBrush through Objects and ReliefColor by
// itself. Index 1 is the background, 0 the text.
COLORREF PaintColors::Background(int item, int column) const {
  return static_cast<COLORREF>(colors_->colors[ItemIndex(item)][ColumnIndex(column)][1]);
}

PaintColors::ItemObjects* PaintColors::Objects(int item, int column) {
  if (colors_ == nullptr) return nullptr;
  return &items_[ItemIndex(item)][ColumnIndex(column)];
}

COLORREF PaintColors::TextColor(int item, int column, COLORREF otherwise) const {
  if (colors_ == nullptr) return otherwise;
  return static_cast<COLORREF>(colors_->colors[ItemIndex(item)][ColumnIndex(column)][0]);
}

COLORREF PaintColors::SetTextColorOf(HDC dc, int item, int column) const {
  // With no table the current colour is set again, so nothing changes.
  return SetTextColor(dc, TextColor(item, column, GetTextColor(dc)));
}

HBRUSH PaintColors::BackBrush(int item, int column) {
  ItemObjects* o = Objects(item, column);
  if (o == nullptr) return nullptr;
  if (o->backBrush == nullptr) o->backBrush = CreateSolidBrush(Background(item, column));
  return o->backBrush;
}

HBRUSH PaintColors::SelectBackBrush(HDC dc, int item, int column) {
  HBRUSH brush = BackBrush(item, column);
  // The current brush is returned, so a caller that later selects the returned handle back does no
  // harm.
  if (brush == nullptr) return static_cast<HBRUSH>(GetCurrentObject(dc, OBJ_BRUSH));
  return static_cast<HBRUSH>(SelectObject(dc, brush));
}

void PaintColors::FillItemRect(HDC dc, int x, int y, int w, int h, int item, int column) {
  SelectBackBrush(dc, item, column);
  // Rectangle leaves out its right and bottom edges: x = 10 and w = 5 pass 16, which covers
  // columns 10 to 15 with a one-pixel pen and 10 to 14 with a null pen. The item's brush stays
  // selected.
  Rectangle(dc, x, y, x + w + 1, y + h + 1);
}

COLORREF PaintColors::ReliefColor(int item, int column, int k) const {
  if (colors_ == nullptr || k < 0 || k > 2) return 0;
  const ReliefColors c = ReliefColorsOf(Background(item, column));
  const std::uint32_t colour[3] = {c.light, c.mid, c.dark};
  return static_cast<COLORREF>(colour[k]);
}

HPEN PaintColors::SelectReliefPen(HDC dc, int item, int column, int k) {
  // A stray k selects nothing, whereas a stray item or column falls back to entry 0.
  ItemObjects* o = k >= 0 && k < 3 ? Objects(item, column) : nullptr;
  if (o == nullptr) return static_cast<HPEN>(GetCurrentObject(dc, OBJ_PEN));
  if (o->reliefPen[k] == nullptr)
    o->reliefPen[k] = MakeLinePen(ReliefColor(item, column, k), scale_);
  return static_cast<HPEN>(SelectObject(dc, o->reliefPen[k]));
}

}  // namespace mirt
