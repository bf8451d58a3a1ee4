// The day tooltip: a tracking tool of the calendar window, placed clear of the cell and the
// days after it and given the text of list/day_tip for the cell's date. The pointer passes
// through it to the calendar, so it always describes the day under the pointer. Main
// thread only.
#include "calendar/base/day_tip.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/resource_text.h"
#include "calendar/base/tracking_tip.h"
#include "engine/mirtcore.h"
#include "family/win32/wide_text.h"
#include "list/day_tip.h"
#include "resources/text_ids.h"
#include "view/pointer_spot.h"
#include "view/tip_place.h"

namespace mirt {
namespace {

constexpr int kTipWidth = 360;  // pixels before a line wraps
constexpr int kTipGap = 4;      // between the tip and the cell or the window

struct TipState {
  HWND tip = nullptr;
  HWND owner = nullptr;
  int column = -1, row = -1;  // the cell the pointer is in, -1 outside the cells
  bool shown = false;
  bool leaveTracked = false;
};

TipState& State() {
  static TipState state;
  return state;
}

bool CreateTip(HWND owner) {
  TipState& s = State();
  if (s.tip != nullptr) return true;
  s.tip = CreateTrackingTip(owner, Globals().instance, kTipWidth);
  if (s.tip == nullptr) return false;
  s.owner = owner;
  return true;
}

void Deactivate() {
  TipState& s = State();
  if (s.tip == nullptr || !s.shown) return;
  TTTOOLINFOW tool = TrackingTool(s.owner);
  SendMessageW(s.tip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
  s.shown = false;
}

std::string SjisText(int id) { return SjisFromWide(LoadWideString(id)); }

// The labels in the calendar's language, read from the string table once per language.
const DayTipWords& TipWords() {
  static int language = -1;
  static DayTipWords words;
  const int localeFlag = Globals().views.mirt->localeFlag;
  if (language == localeFlag) return words;
  language = localeFlag;
  const std::wstring weekdays = LoadWideString(IDS_TIP_WEEKDAYS);
  std::wstring_view rest = weekdays;
  for (std::string& weekday : words.weekdays) {
    const std::size_t blank = std::min(rest.find(L' '), rest.size());
    weekday = SjisFromWide(rest.substr(0, blank));
    rest.remove_prefix(std::min(blank + 1, rest.size()));
  }
  words.rokuyou = SjisText(IDS_TIP_ROKUYOU);
  words.lunar = SjisText(IDS_TIP_LUNAR);
  words.leap = SjisText(IDS_TIP_LEAP);
  words.term = SjisText(IDS_TIP_TERM);
  words.zassetsu = SjisText(IDS_TIP_ZASSETSU);
  words.moonAge = SjisText(IDS_TIP_MOON_AGE);
  words.sexagenary = SjisText(IDS_TIP_SEXAGENARY);
  return words;
}

// The text of the cell's date in the month the grid shows now, "" for none.
std::wstring CellText(int column, int row) {
  const CellDate date = DateOfCell(Calendar().grid, GetSelectedYear(), GetSelectedMonth(),
                                   column, row);
  if (date.day == 0) return L"";
  return WideFromSjis(BuildDayTipText(Globals().views, TipWords(), date.year, date.month, date.day));
}

Box ScreenBox(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right - r.left),
          static_cast<int>(r.bottom - r.top)};
}

// The tip's corner for the state's cell: clear of it and of the days after it, on the work
// area of the cell's monitor. size: the bubble's width and height in its low and high words.
POINT PlaceBesideCell(LRESULT size) {
  const TipState& s = State();
  const AppGlobals& g = Globals();
  const ViewMetrics m{g.clientWidth, g.clientHeight, g.cellWidth, g.cellHeight};
  const Box box = DayCellBox(m, *g.views.style, s.column, s.row);
  POINT corner{box.left, box.top};
  ClientToScreen(s.owner, &corner);
  const Box cell{static_cast<int>(corner.x), static_cast<int>(corner.y), box.width, box.height};
  RECT window{};
  GetWindowRect(s.owner, &window);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT work{};
  if (GetMonitorInfoW(MonitorFromPoint(corner, MONITOR_DEFAULTTONEAREST), &monitor))
    work = monitor.rcWork;
  else
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const Place at = TipPlace(cell, ScreenBox(window), LOWORD(size), HIWORD(size), ScreenBox(work),
                            kTipGap);
  return {at.left, at.top};
}

// Puts the text of the state's cell into the tip; false (the tip hidden) when it has none.
bool UpdateCellText(TTTOOLINFOW& tool, std::wstring& text) {
  TipState& s = State();
  text = CellText(s.column, s.row);
  if (text.empty()) {
    Deactivate();
    return false;
  }
  tool = TrackingTool(s.owner);
  tool.lpszText = text.data();
  SendMessageW(s.tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
  return true;
}

// Shows the text of the state's cell beside it, or hides the tip without one.
void ShowCell() {
  TipState& s = State();
  TTTOOLINFOW tool{};
  std::wstring text;
  if (!UpdateCellText(tool, text)) return;
  const POINT at =
      PlaceBesideCell(SendMessageW(s.tip, TTM_GETBUBBLESIZE, 0, reinterpret_cast<LPARAM>(&tool)));
  SendMessageW(s.tip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x, at.y));
  if (!s.shown) SendMessageW(s.tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
  s.shown = true;
}

void TrackLeave(HWND window) {
  TipState& s = State();
  if (s.leaveTracked) return;
  TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, window, 0};
  s.leaveTracked = TrackMouseEvent(&track) != FALSE;
}

}  // namespace

void FollowPointerWithTip(HWND window, POINT p) {
  TipState& s = State();
  if (Globals().views.env == nullptr || Globals().views.env->tip == 0) {
    Deactivate();
    return;
  }
  const AppGlobals& g = Globals();
  const ViewMetrics m{g.clientWidth, g.clientHeight, g.cellWidth, g.cellHeight};
  const PointerSpot spot = PressSpot(PointerFromWords(p.x, p.y), m, *g.views.style);
  const bool inCell = !spot.ignored && !spot.weekdayBand && spot.row >= 0 && spot.row < kGridRows;
  const int column = inCell ? spot.column : -1;
  const int row = inCell ? spot.row : -1;
  TrackLeave(window);
  if (column == s.column && row == s.row) return;
  s.column = column;
  s.row = row;
  if (!inCell) {
    Deactivate();
    return;
  }
  if (!CreateTip(window)) return;
  ShowCell();
}

void HideDayTip() { Deactivate(); }

void EndDayTipTracking() {
  TipState& s = State();
  s.leaveTracked = false;
  s.column = s.row = -1;  // coming back to the same cell shows it again
  Deactivate();
}

void RenewDayTip() {
  TipState& s = State();
  if (!s.shown) return;
  if (Globals().views.env->tip == 0) {
    Deactivate();
    return;
  }
  ShowCell();  // a new text has a new size: placed again
}

void DestroyDayTip() {
  TipState& s = State();
  if (s.tip != nullptr) DestroyWindow(s.tip);
  s = TipState{};
}

}  // namespace mirt
