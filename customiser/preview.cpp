// Painting the colour sample from the page's working copy.
#include "customiser/preview.h"

#include "engine/base/profile.h"
#include "view/color_scheme.h"

namespace mirt {
namespace {

constexpr wchar_t kClass[] = L"MirtCustPreview";

struct PreviewData {
  Session* session;
  int group;
};

COLORREF Colour(const Session& s, int group, int item, int column, bool back) {
  const int option = s.options.Find(back ? "colorb" : "colorf", ColorItemName(group, item));
  if (option < 0) return 0;
  std::int32_t values[kColorColumns];
  ReadColorRow(s.options.WrittenText(option).c_str(), values);
  return static_cast<COLORREF>(values[column]) & 0xFFFFFF;
}

void Fill(HDC dc, const RECT& r, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &r, brush);
  DeleteObject(brush);
}

void Cell(HDC dc, RECT r, COLORREF fore, COLORREF back, const wchar_t* text) {
  Fill(dc, r, back);
  SetTextColor(dc, fore);
  DrawTextW(dc, text, -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// Two weeks of a month: weekday header, a row with other-month days, the day classes,
// a marked day and the selected days.
void PaintCalendar(HDC dc, const RECT& area, const Session& s) {
  const int w = (area.right - area.left) / 7;
  const int h = (area.bottom - area.top) / 5;
  RECT band = {area.left, area.top, area.left + 7 * w, area.top + h};
  Cell(dc, band, Colour(s, 0, ITEM_DATE, 0, false), Colour(s, 0, ITEM_DATE, 0, true), L"2026年 5月");
  const wchar_t* days[7] = {L"日", L"月", L"火", L"水", L"木", L"金", L"土"};
  const int dayClass[7] = {1, 0, 0, 0, 0, 0, 2};
  for (int c = 0; c < 7; ++c) {
    const int item = c == 3 ? ITEM_WEEKDAY_SELECTED : ITEM_WEEKDAY;
    RECT r = {area.left + c * w, area.top + h, area.left + (c + 1) * w, area.top + 2 * h};
    Cell(dc, r, Colour(s, 0, item, dayClass[c], false), Colour(s, 0, item, dayClass[c], true), days[c]);
  }
  // Row 1: 26..30 of April (other month), 1 May, 2 May; rows 2 and 3: 3..16 May.
  struct Day {
    const wchar_t* text;
    int item;
    int column;
  } const cells[3][7] = {
      {{L"26", 3, 0}, {L"27", 3, 0}, {L"28", 3, 0}, {L"29", 3, 0}, {L"30", 3, 0}, {L"1", 4, 0}, {L"2", 4, 2}},
      {{L"3", 4, 3}, {L"4", 4, 3}, {L"5", 4, 3}, {L"6", 4, 4}, {L"7", 5, 0}, {L"8", 4, 0}, {L"9", 4, 2}},
      {{L"10", 4, 1}, {L"11", 4, 0}, {L"12", 5, 0}, {L"13", 6, 0}, {L"14", 4, 0}, {L"15", 7, 0}, {L"16", 4, 2}},
  };
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 7; ++c) {
      const Day& d = cells[r][c];
      RECT cell = {area.left + c * w, area.top + (r + 2) * h, area.left + (c + 1) * w,
                   area.top + (r + 3) * h};
      Cell(dc, cell, Colour(s, 0, d.item, d.column, false), Colour(s, 0, d.item, d.column, true), d.text);
    }
}

void PaintList(HDC dc, const RECT& area, const Session& s) {
  const int h = (area.bottom - area.top) / 6;
  struct Line {
    const wchar_t* text;
    int item;
    int column;
  } const lines[5] = {{L"5月3日(日)", 1, 3}, {L"  憲法記念日", 3, 3}, {L"5月4日(月)", 2, 3},
                      {L"  会議", 4, 3},       {L"5月9日(土)", 1, 2}};
  for (int i = 0; i < 5; ++i) {
    RECT r = {area.left, area.top + i * h, area.right, area.top + (i + 1) * h};
    Fill(dc, r, Colour(s, 1, lines[i].item, lines[i].column, true));
    SetTextColor(dc, Colour(s, 1, lines[i].item, lines[i].column, false));
    r.left += 2;
    DrawTextW(dc, lines[i].text, -1, &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  }
  RECT rest = {area.left, area.top + 5 * h, area.right, area.bottom};
  Fill(dc, rest, Colour(s, 1, 0, 0, true));
}

LRESULT CALLBACK PreviewProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    auto* data = reinterpret_cast<PreviewData*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT area;
    GetClientRect(window, &area);
    if (data) {
      SetBkMode(dc, TRANSPARENT);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(GetParent(window), WM_GETFONT, 0, 0)));
      if (data->group == 0) PaintCalendar(dc, area, *data->session);
      else PaintList(dc, area, *data->session);
      SelectObject(dc, old);
    }
    EndPaint(window, &ps);
    return 0;
  }
  if (message == WM_NCDESTROY) {
    delete reinterpret_cast<PreviewData*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreatePreview(HWND page, int id, int x, int y, int w, int h, Session& s, int group) {
  static bool registered = false;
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
  MapDialogRect(page, &r);
  HWND window = CreateWindowExW(WS_EX_CLIENTEDGE, kClass, L"", WS_CHILD | WS_VISIBLE, r.left, r.top,
                                r.right - r.left, r.bottom - r.top, page,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
  SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new PreviewData{&s, group}));
  return window;
}

}  // namespace mirt
