// Moving the keyboard's choice through the schedule list.
#include "list/list_choice.h"

#include <algorithm>

namespace mirt {
namespace {

bool IsEntry(const ListContent& content, int line) {
  return line >= 0 && line < content.LineCount() &&
         !IsHeadingLine(content.lines[static_cast<std::size_t>(line)]);
}

int LineHeight(const ListContent& content, int line, const ListView& view) {
  return IsHeadingLine(content.lines[static_cast<std::size_t>(line)]) ? view.headingHeight
                                                                      : view.entryHeight;
}

// The next entry from `line` on in `direction` (+1 or -1), or -1.
int EntryFrom(const ListContent& content, int line, int direction) {
  for (; line >= 0 && line < content.LineCount(); line += direction)
    if (IsEntry(content, line)) return line;
  return -1;
}

// The last line that shows whole from the top line on, top - 1 when none does.
int LastLineShown(const ListContent& content, const ListView& view) {
  int bottom = 1;  // the painting starts at y = 1
  int line = view.topLine;
  for (; line < content.LineCount(); ++line) {
    bottom += LineHeight(content, line, view);
    if (bottom > view.clientHeight) break;
  }
  return line - 1;
}

// Where a key starts without a chosen entry.
int StartingEntry(const ListContent& content, const ListView& view, bool downward) {
  const int last = std::max(view.topLine, LastLineShown(content, view));
  const int shown = downward ? EntryFrom(content, view.topLine, 1) : EntryFrom(content, last, -1);
  if (shown >= view.topLine && shown <= last) return shown;
  const int before = EntryFrom(content, view.topLine - 1, -1);
  return before >= 0 ? before : EntryFrom(content, view.topLine, 1);
}

// Entries to pass over for a page: the lines of a page less one, so one line stays in view.
int PageEntries(const ListContent& content, const ListView& view) {
  return std::max(1, LastLineShown(content, view) - view.topLine);
}

}  // namespace

int TopLineShowing(const ListContent& content, int chosen, const ListView& view) {
  if (!IsEntry(content, chosen)) return view.topLine;
  if (chosen <= view.topLine) {
    const bool headingJustBefore = chosen > 0 && !IsEntry(content, chosen - 1);
    return headingJustBefore ? chosen - 1 : chosen;
  }
  int top = view.topLine;
  int height = 1;
  for (int line = top; line <= chosen; ++line) height += LineHeight(content, line, view);
  while (height > view.clientHeight && top < chosen) {
    height -= LineHeight(content, top, view);
    ++top;
  }
  return top;
}

ListChoice MoveListChoice(const ListContent& content, int chosen, const ListView& view,
                          ListMove move) {
  if (EntryFrom(content, 0, 1) < 0) return {-1, view.topLine};
  const bool downward = move == ListMove::Down || move == ListMove::PageDown;
  int next = chosen;
  switch (move) {
    case ListMove::Home: next = EntryFrom(content, 0, 1); break;
    case ListMove::End: next = EntryFrom(content, content.LineCount() - 1, -1); break;
    case ListMove::Up:
    case ListMove::Down:
    case ListMove::PageUp:
    case ListMove::PageDown: {
      if (!IsEntry(content, chosen)) {
        next = StartingEntry(content, view, downward);
        break;
      }
      const bool page = move == ListMove::PageUp || move == ListMove::PageDown;
      const int direction = downward ? 1 : -1;
      for (int steps = page ? PageEntries(content, view) : 1; steps > 0; --steps) {
        const int further = EntryFrom(content, next + direction, direction);
        if (further < 0) break;
        next = further;
      }
      break;
    }
  }
  ListView shown = view;
  // Home shows the list's first line, a heading before the first entry included.
  if (move == ListMove::Home) shown.topLine = 0;
  return {next, TopLineShowing(content, next, shown)};
}

}  // namespace mirt
