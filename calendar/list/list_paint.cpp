// Painting the list from topLine down. Class and highlight come from the heading before
// each entry, so headings above topLine are still walked; drawing stops below the client
// area, where nothing can show.
#include "calendar/list/list_paint.h"

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/list/list_colors.h"
#include "calendar/list/list_state.h"
#include "family/win32/wide_text.h"

namespace mirt {

namespace {

// Turns the shared list state into pixels on each WM_PAINT. One pass over the lines carries a y
// position, a colour class and a highlight flag; headings set the last two and the entries after
// them inherit both. Fonts, pens and sizes are read from the state and not changed. A class
// character outside '0' to '4' counts as class 0, so a '7' is drawn like a '0'.
int HeadingClass(const std::string& line) {
  const int digit = line[1] - '0';
  return digit >= 0 && digit <= 4 ? digit : 0;
}

void DrawText(HDC dc, int x, int y, const char* sjis, std::size_t length) {
  const std::wstring wide = WideFromSjis(std::string_view(sjis, length));
  // TextOutW counts wide characters while `length` counts Shift-JIS bytes, so the count must come
  // from the converted string.
  TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

void DrawSeparator(HDC dc, const ListWindowState& s, int y) {
  SelectObject(dc, s.separatorPen);
  MoveToEx(dc, 0, y, nullptr);
  LineTo(dc, s.listClientWidth, y);
}

void DrawHeading(HDC dc, const ListWindowState& s, PaintColors& colors, const std::string& line,
                 int y, int column, bool highlight) {
  const int item = highlight ? LIST_ITEM_HEADING_SELECTED : LIST_ITEM_HEADING;
  s.fonts.Select(dc, 0);
  // The separator takes row y - 1 and the band starts at y, so filling the band leaves the line
  // standing.
  DrawSeparator(dc, s, y - 1);
  SelectObject(dc, s.nullPen);
  FillListItemRect(dc, colors, 0, y, s.listClientWidth + 1, s.headingHeight, item, column);
  colors.SetTextColorOf(dc, item, column);
  // The first three characters are a prefix and are not drawn. The size test also keeps the
  // unsigned size() - 3 from wrapping on a shorter line; such a heading is a bare band.
  if (line.size() > 3) DrawText(dc, 0, y, line.data() + 3, line.size() - 3);
}

void DrawEntry(HDC dc, const ListWindowState& s, PaintColors& colors, const std::string& line,
               int y, int column, bool highlight, bool chosen) {
  const int item = highlight ? LIST_ITEM_ENTRY_SELECTED : LIST_ITEM_ENTRY;
  s.fonts.Select(dc, 1);
  SelectObject(dc, s.nullPen);
  // An entry has no separator, so its band also covers row y - 1: with y = 21 and a height of 20
  // it starts at row 20.
  FillListItemRect(dc, colors, 0, y - 1, s.listClientWidth + 1, s.entryHeight + 1, item, column);
  colors.SetTextColorOf(dc, item, column);
  DrawText(dc, kEntryIndent, y, line.data(), line.size());
  if (chosen) {
    // The keyboard's place, as a list box marks it.
    RECT band{0, y - 1, s.listClientWidth, y + s.entryHeight};
    // DrawFocusRect inverts the pixels under it, so it has to come after the fill and the text.
    DrawFocusRect(dc, &band);
  }
}

}  // namespace

void PaintListWindow(HWND window) {
  const ListWindowState& s = ListState();
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  const int oldMode = SetBkMode(dc, TRANSPARENT);
  PaintColors colors(COLOR_GROUP_LIST, Globals().views.color);
  HGDIOBJ oldPen = SelectObject(dc, s.separatorPen);
  // Only read here, because fonts.Select changes the font later, inside the loop.
  HGDIOBJ oldFont = GetCurrentObject(dc, OBJ_FONT);

  int y = 1;
  int column = 0;
  bool highlight = false;
  const int count = s.LineCount();
  // The test is on where a line starts, so a last line that only partly fits is still drawn.
  for (int i = 0; i < count && y <= s.listClientHeight + 1; ++i) {
    const std::string& line = s.content.lines[static_cast<std::size_t>(i)];
    const bool heading = IsHeadingLine(line);
    if (heading) {
      column = HeadingClass(line);
      highlight = i == s.content.selectedHeadingLine;
    }
    if (i < s.topLine) continue;
    if (heading) {
      DrawHeading(dc, s, colors, line, y, column, highlight);
      y += s.headingHeight;
    } else {
      DrawEntry(dc, s, colors, line, y, column, highlight, i == s.chosenLine);
      y += s.entryHeight;
    }
  }
  // True when the lines ran out before the window did. With a height of 100 and y at 61, the
  // separator goes on row 60 and the background gets 100 - 61 + 1 = 40 rows. An empty list arrives
  // with y = 1 and is all background.
  if (y <= s.listClientHeight + 1) {
    DrawSeparator(dc, s, y - 1);
    SelectObject(dc, s.nullPen);
    FillListItemRect(dc, colors, 0, y, s.listClientWidth + 1, s.listClientHeight - y + 1,
                     LIST_ITEM_BACKGROUND, 0);
  }

  // The list's own font and pens must leave the DC before EndPaint, since they are deleted
  // elsewhere and GDI objects should not be deleted while selected.
  SelectObject(dc, oldFont);
  SelectObject(dc, oldPen);
  SetBkMode(dc, oldMode);
  EndPaint(window, &ps);
}

}  // namespace mirt
