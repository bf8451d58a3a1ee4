// Scrolling the schedule list: the first line drawn after a scroll code, when the scroll
// bar is hidden, and how many lines a page holds.
#ifndef MIRT_LIST_LIST_SCROLL_H
#define MIRT_LIST_LIST_SCROLL_H

namespace mirt {

// The scroll-bar codes of the low word of a vertical scroll message (the system's values).
enum ListScrollCode {
  LIST_LINE_UP = 0,
  LIST_LINE_DOWN = 1,
  LIST_PAGE_UP = 2,
  LIST_PAGE_DOWN = 3,
  LIST_THUMB_POSITION = 4,
  LIST_THUMB_TRACK = 5,
  LIST_TOP = 6,
  LIST_BOTTOM = 7,
  LIST_END_SCROLL = 8
};

struct ListScrollState {
  int lineCount = 0;
  int topLine = 0;
  int initialTopLine = 0;
  int visibleLines = 0;
};

struct ListScrollResult {
  bool changed = false;  // the code moves the list (position set, window repainted)
  int topLine = 0;
  bool mayHideBar = false;  // an upward code: the bar is hidden if everything fits again
};

// New topLine within 0..lineCount for a code; thumbPosition is the high word of the message
// (a position outside the list, from a stray message, is held at its ends). Thumb tracking,
// end of scroll and unknown codes change nothing.
ListScrollResult ScrollList(const ListScrollState& state, int code, int thumbPosition);

// The bar is hidden when the list shows from line 0, everything fits and the first heading
// on or after the selected date is line 0.
bool ListScrollBarHidden(int topLine, int visibleLines, int lineCount, int initialTopLine);

// A line height of the settings made usable: below 1 pixel counts as 1, and heights beyond
// any screen are held at kMaxListLineHeight, so divisions and sums stay defined.
inline constexpr int kMaxListLineHeight = 4096;
int UsableLineHeight(int height);
// Lines of the heading height that fit in the client height (0 for a negative height).
int VisibleListLines(int clientHeight, int headingHeight);

}  // namespace mirt

#endif
