// Scrolling the schedule list.
#include "list/list_scroll.h"

#include <algorithm>

namespace mirt {

// Turns a scroll code into a new top line by arithmetic on the passed state alone, leaving the
// caller to apply the result. The top line may reach lineCount itself, one past the last line's
// index. Line steps at an end report no change, while page, thumb and end codes report one even if
// the line stays the same.
ListScrollResult ScrollList(const ListScrollState& state, int code, int thumbPosition) {
  const int last = std::max(state.lineCount, 0);
  const int top = state.topLine;
  const int page = std::max(state.visibleLines, 0);
  ListScrollResult result;
  result.topLine = top;
  switch (code) {
    case LIST_LINE_UP:
      if (top <= 0) return result;
      result.topLine = top - 1;
      result.mayHideBar = true;
      break;
    case LIST_LINE_DOWN:
      if (top >= last) return result;
      result.topLine = top + 1;
      break;
    case LIST_PAGE_UP:
      result.topLine = std::max(top - page, 0);
      result.mayHideBar = true;
      break;
    case LIST_PAGE_DOWN:
      // Comparing with last - page avoids overflow in top + page: with 30 lines and a page of 10,
      // top 15 goes to 25 and top 25 to 30.
      result.topLine = top > last - page ? last : top + page;
      break;
    case LIST_THUMB_POSITION:
      result.topLine = std::clamp(thumbPosition, 0, last);
      break;
    case LIST_TOP:
      result.topLine = 0;
      result.mayHideBar = true;
      break;
    case LIST_BOTTOM:
      result.topLine = last;
      break;
    default:
      return result;
  }
  result.changed = true;
  return result;
}

bool ListScrollBarHidden(int topLine, int visibleLines, int lineCount, int initialTopLine) {
  return topLine == 0 && visibleLines >= lineCount && initialTopLine == 0;
}

int UsableLineHeight(int height) { return std::clamp(height, 1, kMaxListLineHeight); }

// A partly fitting line is not counted: 100 pixels at height 30 give 3.
int VisibleListLines(int clientHeight, int headingHeight) {
  return std::max(clientHeight, 0) / UsableLineHeight(headingHeight);
}

}  // namespace mirt
