// The schedule list's keyboard choice: entry to entry over the headings, by pages, to the
// ends, and the top line that keeps the chosen entry in view.
#include <gtest/gtest.h>

#include "list/list_choice.h"

namespace {

using mirt::ListChoice;
using mirt::ListMove;

// Three days: lines 0, 3 and 5 are headings (22 pixels), the others entries (18).
mirt::ListContent ThreeDays() {
  mirt::ListContent content;
  for (const char* line : {":1 3/10", "alpha", "Hanako", ":0 3/15", "beta", ":2 3/20", "gamma"})
    mirt::AddListLine(content, line);
  return content;
}

mirt::ListView View(int topLine) { return {topLine, 80, 22, 18}; }  // lines 0 to 2 fit

TEST(ListChoice, KeysMoveFromEntryToEntryAndKeepTheChoiceInView) {
  const mirt::ListContent content = ThreeDays();
  const struct {
    const char* what;
    int chosen, topLine;
    ListMove move;
    ListChoice after;
  } cases[] = {
      {"down without a choice: the first entry shown", -1, 0, ListMove::Down, {1, 0}},
      {"down to the next entry", 1, 0, ListMove::Down, {2, 0}},
      {"down over a heading, scrolled to show it", 2, 0, ListMove::Down, {4, 1}},
      {"down at the last entry stays", 6, 4, ListMove::Down, {6, 4}},
      {"up to an entry above the top line", 4, 4, ListMove::Up, {2, 2}},
      {"up at the first entry shows its heading", 1, 1, ListMove::Up, {1, 0}},
      {"up from the end of the list: the last entry and its heading", -1, 7, ListMove::Up, {6, 5}},
      {"up without a choice: the last entry shown", -1, 0, ListMove::Up, {2, 0}},
      {"home", 6, 4, ListMove::Home, {1, 0}},
      {"end", -1, 0, ListMove::End, {6, 4}},
      {"page down: a page of lines less one", 1, 0, ListMove::PageDown, {4, 1}},
      {"page up", 6, 4, ListMove::PageUp, {2, 2}},
      {"page down near the end stops at the last entry", 4, 3, ListMove::PageDown, {6, 4}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mirt::MoveListChoice(content, c.chosen, View(c.topLine), c.move), c.after) << c.what;
  }
}

TEST(ListChoice, ListsWithoutEntriesAndOddSizes) {
  mirt::ListContent headings;
  mirt::AddListLine(headings, ":1 3/10");
  for (ListMove move : {ListMove::Up, ListMove::Down, ListMove::Home, ListMove::End})
    EXPECT_EQ(mirt::MoveListChoice(headings, -1, View(1), move), (ListChoice{-1, 1}));
  EXPECT_EQ(mirt::MoveListChoice({}, 3, View(0), ListMove::Down), (ListChoice{-1, 0}));
  // A window lower than one line: the chosen line goes to the top.
  const mirt::ListContent content = ThreeDays();
  EXPECT_EQ(mirt::MoveListChoice(content, 2, {0, 5, 22, 18}, ListMove::Down), (ListChoice{4, 4}));
  // A chosen line that is no entry (the list was rebuilt) starts again as without one.
  EXPECT_EQ(mirt::MoveListChoice(content, 3, View(0), ListMove::Down), (ListChoice{1, 0}));
  EXPECT_EQ(mirt::TopLineShowing(content, 99, View(2)), 2);
}

}  // namespace
