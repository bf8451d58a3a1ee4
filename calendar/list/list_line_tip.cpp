// A tracking tooltip of the list window holding a cut entry's whole text.
#include "calendar/list/list_line_tip.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "calendar/base/tracking_tip.h"
#include "calendar/list/list_entry_open.h"
#include "calendar/list/list_paint.h"
#include "calendar/list/list_state.h"
#include "family/win32/wide_text.h"

namespace mirt {
namespace {

// A tip line at most half the work area wide.
int TipTextWidth() {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  return std::max(100L, (work.right - work.left) / 2);
}

struct LineTip {
  HWND tip = nullptr;
  HWND owner = nullptr;
  int line = -1;  // the line shown, -1 while hidden
  std::wstring text;
};

LineTip& Tip() {
  static LineTip tip;
  return tip;
}

bool CreateTip(HWND owner) {
  LineTip& t = Tip();
  if (t.tip != nullptr && t.owner == owner) return true;
  DestroyWholeLineTip();
  // Wide enough for every piece WrapToWidth makes.
  t.tip = CreateTrackingTip(owner, GetModuleHandleW(nullptr), 2 * TipTextWidth());
  if (t.tip == nullptr) return false;
  t.owner = owner;
  return true;
}

// The text in lines of at most TipTextWidth pixels in the tip's font, broken after the
// last space that fits or, in a run without spaces (Japanese mostly), after the last
// character that fits; no surrogate pair is split, and removing the breaks gives the text.
std::wstring WrapToWidth(HWND tip, const std::wstring& text) {
  HDC dc = GetDC(tip);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(tip, WM_GETFONT, 0, 0)));
  std::wstring out;
  std::size_t start = 0;
  while (start < text.size()) {
    INT fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc, text.data() + start, static_cast<int>(text.size() - start),
                          TipTextWidth(), &fit, nullptr, &size);
    std::size_t end = start + static_cast<std::size_t>(std::max(fit, 1));
    if (end < text.size()) {
      const std::size_t space = text.rfind(L' ', end - 1);
      if (space != std::wstring::npos && space > start) end = space + 1;
      if (end - start > 1 && IS_HIGH_SURROGATE(text[end - 1])) --end;
    }
    out.append(text, start, end - start);
    if (end < text.size()) out += L"\r\n";
    start = end;
  }
  SelectObject(dc, old);
  ReleaseDC(tip, dc);
  return out;
}

// Whether the entry's text, drawn in the entry font from the indent, passes the room left
// of the scroll bar.
bool IsCut(HWND window, const ListWindowState& s, const std::wstring& text) {
  HDC dc = GetDC(window);
  HGDIOBJ old = s.fonts.Select(dc, 1);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(window, dc);
  const int bar = IsWindowVisible(s.scrollBar) ? GetSystemMetrics(SM_CXVSCROLL) : 0;
  return kEntryIndent + size.cx > s.listClientWidth - bar;
}

// The corner moved so that the whole bubble (its size in the low and high words) and the
// tip's frame around it lie on the work area of the corner's monitor.
POINT OnWorkArea(HWND tip, POINT corner, LRESULT size) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST), &monitor)) return corner;
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(tip, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(tip, GWL_EXSTYLE)));
  const RECT& work = monitor.rcWork;
  const LONG x = std::min<LONG>(corner.x, work.right - frame.right - LOWORD(size));
  const LONG y = std::min<LONG>(corner.y, work.bottom - frame.bottom - HIWORD(size));
  return {std::max(x, work.left - frame.left), std::max(y, work.top - frame.top)};
}

}  // namespace

void ShowWholeLine(HWND window, const ListWindowState& s, int line) {
  LineTip& t = Tip();
  const int top = ListLineTop(s, line);
  if (top < 0 || IsHeadingLine(s.content.lines[static_cast<std::size_t>(line)])) {
    HideWholeLine();
    return;
  }
  if (line == t.line && t.owner == window) return;
  const std::wstring text = WideFromSjis(s.content.lines[static_cast<std::size_t>(line)]);
  if (!IsCut(window, s, text) || !CreateTip(window)) {
    HideWholeLine();
    return;
  }
  t.text = WrapToWidth(t.tip, text);
  TTTOOLINFOW tool = TrackingTool(window);
  tool.lpszText = t.text.data();
  SendMessageW(t.tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  // Over the line itself, its text where the line's starts.
  RECT at{kEntryIndent, top, kEntryIndent + 1, top + 1};
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&at), 2);
  SendMessageW(t.tip, TTM_ADJUSTRECT, TRUE, reinterpret_cast<LPARAM>(&at));
  const POINT corner = OnWorkArea(
      t.tip, {at.left, at.top}, SendMessageW(t.tip, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool)));
  SendMessageW(t.tip, TTM_TRACKPOSITION, 0, MAKELPARAM(corner.x, corner.y));
  if (t.line < 0) SendMessageW(t.tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  t.line = line;
}

void HideWholeLine() {
  LineTip& t = Tip();
  if (t.tip == nullptr || t.line < 0) return;
  TTTOOLINFOW tool = TrackingTool(t.owner);
  SendMessageW(t.tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  t.line = -1;
}

void DestroyWholeLineTip() {
  LineTip& t = Tip();
  if (t.tip != nullptr) DestroyWindow(t.tip);
  t = LineTip{};
}

}  // namespace mirt
