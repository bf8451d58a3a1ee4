// Scrolling the list window.
#include "calendar/list/list_scrolling.h"

#include "calendar/list/list_entry_open.h"
#include "calendar/list/list_line_tip.h"
#include "calendar/list/list_state.h"
#include "list/list_choice.h"
#include "list/list_scroll.h"

namespace mirt {

namespace {

// Moves the list in answer to scroll codes and keys. ScrollList and MoveListChoice work out the
// new position from the shared state; the handlers store it, move the thumb, repaint and settle
// whether the bar shows. BarHidden reads topLine from that state, so it gives the right answer
// only after the new value is stored.
bool BarHidden(const ListWindowState& s) {
  return ListScrollBarHidden(s.topLine, s.visibleLines, s.LineCount(), s.initialTopLine);
}

// The thumb position: a 16-bit word in the message, so with more lines than that the bar's
// own 32-bit tracking position is taken when the message comes from the bar.
int ThumbPosition(const ListWindowState& s, int wordPosition, HWND from) {
  if (from == nullptr || from != s.scrollBar) return wordPosition;
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_TRACKPOS;
  return GetScrollInfo(s.scrollBar, SB_CTL, &info) ? info.nTrackPos : wordPosition;
}

}  // namespace

void OnListVScroll(HWND window, int code, int thumbPosition, HWND from) {
  ListWindowState& s = ListState();
  const ListScrollResult r =
      ScrollList({s.LineCount(), s.topLine, s.initialTopLine, s.visibleLines}, code,
                 code == LIST_THUMB_POSITION ? ThumbPosition(s, thumbPosition, from) : 0);
  // At either end of the list a scroll code may change nothing, and then neither the tip nor the
  // window is touched.
  if (!r.changed) return;
  HideWholeLine();  // the lines move under it
  s.topLine = r.topLine;
  SetScrollPos(s.scrollBar, SB_CTL, s.topLine, TRUE);
  InvalidateRect(window, nullptr, TRUE);
  // The bar is only ever hidden here, never shown; UpdateListScrollBar does both.
  if (r.mayHideBar && BarHidden(s)) ShowWindow(s.scrollBar, SW_HIDE);
}

bool OnListKeyDown(HWND window, UINT key) {
  ListWindowState& s = ListState();
  ListMove move;
  switch (key) {
    case VK_PRIOR: move = ListMove::PageUp; break;
    case VK_NEXT: move = ListMove::PageDown; break;
    case VK_END: move = ListMove::End; break;
    case VK_HOME: move = ListMove::Home; break;
    case VK_UP: move = ListMove::Up; break;
    case VK_DOWN: move = ListMove::Down; break;
    case VK_RETURN: OpenEntryLine(s, s.chosenLine); return true;
    default: return false;
  }
  const ListChoice choice = MoveListChoice(
      s.content, s.chosenLine, {s.topLine, s.listClientHeight, s.headingHeight, s.entryHeight}, move);
  // The key counts as handled even when nothing moved, so it does not go on to the default
  // procedure.
  if (choice.chosen == s.chosenLine && choice.topLine == s.topLine) return true;
  if (choice.topLine != s.topLine) HideWholeLine();  // the lines move under it
  s.chosenLine = choice.chosen;
  s.topLine = choice.topLine;
  SetScrollPos(s.scrollBar, SB_CTL, s.topLine, TRUE);
  UpdateListScrollBar();
  InvalidateRect(window, nullptr, TRUE);
  // Comes after the new choice and topLine are stored, because the tip is placed from the state
  // passed in.
  ShowWholeLine(window, s, s.chosenLine);
  return true;
}

void SetListScrollRange() {
  const ListWindowState& s = ListState();
  // No redraw for the range; the SetScrollPos that follows redraws the bar once for both.
  SetScrollRange(s.scrollBar, SB_CTL, 0, s.LineCount(), FALSE);
  SetScrollPos(s.scrollBar, SB_CTL, s.topLine, TRUE);
}

void UpdateListScrollBar() {
  const ListWindowState& s = ListState();
  ShowWindow(s.scrollBar, BarHidden(s) ? SW_HIDE : SW_SHOW);
}

}  // namespace mirt
