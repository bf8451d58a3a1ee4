// Where the last sync's lines of a block stand now: a table of blocks before and after.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sync/line_match.h"

namespace mirt::sync {
namespace {

// Runs MatchBlock over a table of blocks and compares where each line of the last sync is found,
// and which present lines are new. Each Case holds the last lines, the present ones and the
// arrived ones. Shown turns each result into a short text, so that a whole block compares as one
// vector.
struct Case {
  const char* what;
  std::vector<LastLine> last;
  std::vector<std::string> now;
  std::vector<std::string> arrived;
  std::vector<std::string> expected;  // per last line: "=i", "~i" (edited) or "gone"
  // Indexes into `now` of the lines that no last line was matched to; an empty line is not listed.
  std::vector<std::size_t> unknown;
};

// "=1" is the unchanged line now at index 1, "~0" an edited one at index 0; a gone line shows no
// index.
std::string Shown(const LineNow& n) {
  if (n.kind == LineNow::kGone) return "gone";
  return (n.kind == LineNow::kSame ? "=" : "~") + std::to_string(n.index);
}

TEST(LineMatchTest, FindsEachLineOfTheLastSync) {
  // In the "y2" case, x is found unchanged at 1, while y, whose known new text is "y2", shows as
  // "~0".
  const Case cases[] = {
      {"unchanged", {{"a", 0, {}}, {"b", 1, {}}}, {"a", "b"}, {}, {"=0", "=1"}, {}},
      {"moved by a line added above", {{"a", 0, {}}, {"b", 1, {}}}, {"new", "a", "b"}, {}, {"=1", "=2"}, {0}},
      {"edited between unchanged neighbours, a line added above",
       {{"朝礼", 0, {}}, {"10:00 会議", 1, {}}, {"夕礼", 2, {}}},
       {"追加", "朝礼", "11:00 会議(延期)", "夕礼"},
       {},
       {"=1", "~2", "=3"},
       {0}},
      {"deleted", {{"a", 0, {}}, {"b", 1, {}}}, {"a"}, {}, {"=0", "gone"}, {}},
      {"deleted with nothing in its place", {{"a", 0, {}}, {"b", 1, {}}, {"c", 2, {}}}, {"a", "c", "d"}, {},
       {"=0", "gone", "=1"}, {2}},
      {"the server's new text found anywhere", {{"x", 0, {}}, {"y", 1, {"y2"}}}, {"y2", "x"}, {}, {"=1", "~0"}, {}},
      {"an event the last sync did not know is no edit", {{"電話で削除", 1, {}}},
       {"09:00 電話で編集した", "新しい二日目", "電話で追加"}, {"電話で追加", "新しい二日目"}, {"~0"}, {1, 2}},
      {"the most kept text wins among candidates", {{"10:00 歯医者", 0, {}}}, {"買い物", "10:30 歯医者"}, {},
       {"~1"}, {0}},
      {"duplicates keep their count", {{"a", 0, {}}, {"a", 1, {}}}, {"a"}, {}, {"=0", "gone"}, {}},
      {"empty lines are never edits or new", {{"a", 0, {}}}, {"", "b"}, {}, {"~1"}, {}},
      {"no position known: in order", {{"a", -1, {}}, {"b", -1, {}}}, {"c", "d"}, {}, {"~0", "~1"}, {}},
  };
  for (const Case& c : cases) {
    const BlockMatch m = MatchBlock(c.now, c.last, c.arrived);
    // One result per last line, in the same order, is what the comparison with `expected` relies
    // on.
    ASSERT_EQ(m.last.size(), c.last.size()) << c.what;
    std::vector<std::string> shown;
    for (const LineNow& n : m.last) shown.push_back(Shown(n));
    EXPECT_EQ(shown, c.expected) << c.what;
    EXPECT_EQ(m.unknown, c.unknown) << c.what;
    for (const LineNow& n : m.last) {
      // A gone line has no place in `now`, so its index must not be used.
      if (n.kind != LineNow::kGone) {
        EXPECT_EQ(n.text, c.now[n.index]) << c.what;
      }
    }
  }
}

}  // namespace
}  // namespace mirt::sync
