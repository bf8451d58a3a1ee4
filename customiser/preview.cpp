// Painting the colour sample from the page's working copy.
#include "customiser/preview.h"

#include <algorithm>
#include <memory>

#include "drawing/font_section.h"
#include "drawing/paint.h"
#include "engine/base/local_clock.h"
#include "engine/mirtcore.h"
#include "family/win32/family_text.h"
#include "resources/text_ids.h"
#include "schedule/day_marks.h"
#include "schedule/month_grid.h"
#include "view/color_scheme.h"
#include "view/layout.h"

namespace mirt {
namespace {

// A calendar window of the default size is about this wide (43 cells of 7 pixels).
constexpr int kCalendarWidth = 301;

constexpr wchar_t kClass[] = L"MirtCustPreview";

// Belongs to the preview window: CreatePreview makes it and WM_NCDESTROY deletes it. The session
// is only pointed to and must outlive the window.
struct PreviewData {
  Session* session;
  int group;
  // The sections as the page's values make them, and the month drawn from them.
  std::unique_ptr<LocalSections> scene = std::make_unique<LocalSections>();
  MonthGrid grid;
  FontSet fonts;  // made for the preview at the calendar's cell size
  // Set by the first paint and cleared by RemakePreviewFonts, so that ordinary repaints reuse the
  // fonts.
  bool fontsMade = false;
};

// Reads one colour out of the row of values the page holds for an item. An unknown item gives 0,
// which is black; the column must be below kColorColumns.
COLORREF Colour(const Session& s, int group, int item, int column, bool back) {
  const int option = s.options.Find(back ? "colorb" : "colorf", ColorItemName(group, item));
  if (option < 0) return 0;
  std::int32_t values[kColorColumns];
  ReadColorRow(s.options.WrittenText(option).c_str(), values);
  // Keeps the 24 bits of red, green and blue: a stored -1 becomes 0xFFFFFF, white.
  return static_cast<COLORREF>(values[column]) & 0xFFFFFF;
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

// This month as the calendar draws it, with its own drawing code, in the colours, style
// switches, fonts and date formats the pages hold now.
void PaintCalendar(HWND window, HDC dc, PreviewData& data) {
  const Session& s = *data.session;
  LocalSections& v = *data.scene;
  // Each paint starts again from the session's files, so nothing left by the last paint shows. The
  // page's values go into this copy and not into the files' sections.
  v = *s.files;
  if (s.calendarsRunning) {
    v.dat = *s.live.views.dat;  // the holidays the calendars loaded
    v.day = *s.live.views.day;
  } else {
    const LocalDate now = LocalDateNow();
    v.day.today = {now.day, now.month, now.year, now.weekday, 0, 0};
  }
  const SharedViews views = v.Views();
  // Must come after the copies above, which would otherwise overwrite the page's values, and
  // before the grid and labels, which are built from the result.
  s.options.Store(views);
  const DateRecord today = v.day.today;
  BuildMonthGrid(views, today.year, today.month, data.grid);
  MarkMonthDays(views, data.grid);
  // The scene gets only a view of these labels, so they have to live until DrawMonth is done.
  const OwnedMonthLabels labels = BuildMonthLabels(v.dateTp, today, s.localeFlag);
  RECT client;
  GetClientRect(window, &client);
  // Also guards the division by the width below.
  if (client.right <= 0 || client.bottom <= 0) return;
  // The page has less room than a calendar, whose caption does not show where it does not
  // fit: the month is laid out at a calendar's width and drawn at the preview's scale.
  const int shrink = std::max(1, static_cast<int>((kCalendarWidth + client.right - 1) / client.right));
  // A preview 120 pixels wide gives (301 + 119) / 120 = 3, so the month is laid out 360 wide and
  // drawn at a third. From 301 pixels on the factor is 1.
  const int width = client.right * shrink, height = client.bottom * shrink;
  const CellSize cell = CellSizeFor(width, height, 0, v.style);
  if (!data.fontsMade) {
    CompleteFontSection(window, v.font, FONT_GROUP_CALENDAR);
    data.fonts = MakeFontSet(dc, v.font, FONT_GROUP_CALENDAR, cell);
    data.fontsMade = true;
  }
  HDC memory = CreateCompatibleDC(dc);
  // Made from the window's dc, because a new memory dc holds a monochrome bitmap and would give a
  // bitmap without colours.
  HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
  HGDIOBJ oldBitmap = SelectObject(memory, bitmap);
  const MonthScene scene =
      MakeMonthScene(views, data.grid, data.fonts, today, {width, height, cell.width, cell.height},
                     labels.View(), 0, 1.0 / shrink);
  DrawMonth(memory, scene);
  BitBlt(dc, 0, 0, client.right, client.bottom, memory, 0, 0, SRCCOPY);
  // A bitmap cannot be deleted while a dc has it selected, so the old one goes back first.
  SelectObject(memory, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

// Divides the height into six bands, five sample lines and a last one for the empty background.
// Rounding goes to the last: at a height of 100 the lines are 16 each and the rest gets 20.
void PaintList(HDC dc, const RECT& area, const Session& s) {
  const int h = (area.bottom - area.top) / 6;
  struct Line {
    int text;
    int item;
    int column;
  } const lines[5] = {{IDS_CUST_SAMPLE_DATE1, 1, 3},   {IDS_CUST_SAMPLE_HOLIDAY, 3, 3},
                      {IDS_CUST_SAMPLE_DATE2, 2, 3},   {IDS_CUST_SAMPLE_MEETING, 4, 3},
                      {IDS_CUST_SAMPLE_DATE3, 1, 2}};
  for (int i = 0; i < 5; ++i) {
    RECT r = {area.left, area.top + i * h, area.right, area.top + (i + 1) * h};
    Fill(dc, r, Colour(s, 1, lines[i].item, lines[i].column, true));
    SetTextColor(dc, Colour(s, 1, lines[i].item, lines[i].column, false));
    // Moved in after the fill, so the background still reaches the left edge.
    r.left += 2;
    DrawTextW(dc, LoadText(lines[i].text).c_str(), -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  RECT rest = {area.left, area.top + 5 * h, area.right, area.bottom};
  Fill(dc, rest, Colour(s, 1, 0, 0, true));
}

// Null until CreatePreview has stored the pointer, which is after the window received its first
// messages; callers test for that.
PreviewData* DataOf(HWND window) {
  return reinterpret_cast<PreviewData*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void OnPaint(HWND window) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(window, &ps);
  RECT area;
  GetClientRect(window, &area);
  if (PreviewData* data = DataOf(window)) {
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ old = SelectObject(
        dc, reinterpret_cast<HFONT>(SendMessageW(GetParent(window), WM_GETFONT, 0, 0)));
    // The painters may change the dc's state; restoring it here undoes that before the old font is
    // selected back.
    const int saved = SaveDC(dc);
    if (data->group == 0) PaintCalendar(window, dc, *data);
    else PaintList(dc, area, *data->session);
    RestoreDC(dc, saved);
    SelectObject(dc, old);
  }
  EndPaint(window, &ps);
}

// WM_NCDESTROY is the last message a window gets, so no later paint can ask for the data. Deleting
// null does nothing.
void OnNcDestroy(HWND window) { delete DataOf(window); }

LRESULT CALLBACK PreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: OnPaint(window); return 0;
    case WM_NCDESTROY: OnNcDestroy(window); break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// To be called when font values change, because a repaint alone would go on using the fonts
// already made. The new ones are made by the next paint, which has the dc and the cell size they
// need.
void RemakePreviewFonts(HWND preview) {
  if (PreviewData* data = DataOf(preview)) {
    data->fonts = FontSet();
    data->fontsMade = false;
  }
  InvalidateRect(preview, nullptr, FALSE);
}

HWND CreatePreview(HWND page, int id, int x, int y, int w, int h, Session& s, int group) {
  static bool registered = false;
  // A window class can be registered only once under its name in a process, hence the static flag
  // shared by all previews.
  if (!registered) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = PreviewProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = kClass;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    RegisterClassW(&wc);
    registered = true;
  }
  RECT r = {x, y, x + w, y + h};
  // The position is given in dialog units like that of the other controls; page must be a dialog,
  // as MapDialogRect works from its font.
  MapDialogRect(page, &r);
  HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, kClass, L"", WS_CHILD | WS_VISIBLE, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, page,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  auto* data = new PreviewData;
  data->session = &s;
  data->group = group;
  // Painting waits for the message loop, so the session and group are in place before the first
  // WM_PAINT arrives.
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(data));
  return window;
}

}  // namespace mirt
