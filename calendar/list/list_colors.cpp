// The list window's colours: colour group 1 of the Color section and its brushes.
#include "calendar/list/list_colors.h"

#include "calendar/base/app_globals.h"
#include "calendar/list/list_settings.h"
#include "engine/base/profile.h"
#include "view/color_scheme.h"

namespace mirt {

namespace {

const ColorGroup& ListColors() { return Globals().views.color->list; }

}  // namespace

void LoadListColors() {
  LoadColorScheme(Globals().views, SystemProfileStore(), ListIniPath().c_str(),
                  COLOR_GROUP_LIST);
}

COLORREF ListSeparatorColor() { return static_cast<COLORREF>(ListColors().colors[0][0][0]); }

void FillListItemRect(HDC dc, PaintColors& colors, int x, int y, int w, int h, int item,
                      int column) {
  HBRUSH brush = colors.BackBrush(item, column);
  if (brush == nullptr) return;  // no Color section
  HGDIOBJ previous = SelectObject(dc, brush);
  Rectangle(dc, x, y, x + w + 1, y + h + 1);
  SelectObject(dc, previous);
}

}  // namespace mirt
