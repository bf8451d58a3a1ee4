// The entry chosen from the keyboard in the schedule list: Up and Down go from entry to
// entry over the headings, Page Up and Page Down by a page, Home and End to the first and
// last entry, and the list scrolls so that the chosen entry shows, with its heading where
// the entry is the day's first.
#ifndef MIRT_LIST_LIST_CHOICE_H
#define MIRT_LIST_LIST_CHOICE_H

#include "list/list_content.h"

namespace mirt {

enum class ListMove { Up, Down, PageUp, PageDown, Home, End };

// What the window shows: the first line drawn, the client height and the two line heights.
struct ListView {
  int topLine = 0;
  int clientHeight = 0;
  int headingHeight = 1, entryHeight = 1;
};

struct ListChoice {
  int chosen = -1;  // an entry line, -1 for none
  int topLine = 0;
  bool operator==(const ListChoice&) const = default;
};

// The choice after a key. Without a chosen entry, Down and Page Down start at the first
// entry shown, Up and Page Up at the last one shown (from the top line on; the nearest one
// before it when none shows). A list without entries keeps its top line.
ListChoice MoveListChoice(const ListContent& content, int chosen, const ListView& view,
                          ListMove move);

// The top line that shows the whole chosen line: unchanged when it shows already below
// the top, the line (or its heading just before it) when it lies above or at the top, the
// first that ends the chosen line within the client height when it lies below.
int TopLineShowing(const ListContent& content, int chosen, const ListView& view);

}  // namespace mirt

#endif
