// Matching a day block's lines now with its lines of the last sync.
#include "sync/line_match.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace mirt::sync {

namespace {

// The bytes two texts share at their start and at their end.
std::size_t KeptBytes(std::string_view a, std::string_view b) {
  std::size_t front = 0, back = 0;
  while (front < a.size() && front < b.size() && a[front] == b[front]) ++front;
  while (back < a.size() - front && back < b.size() - front &&
         a[a.size() - 1 - back] == b[b.size() - 1 - back])
    ++back;
  return front + back;
}

}  // namespace

BlockMatch MatchBlock(const std::vector<std::string>& lines, const std::vector<LastLine>& last,
                      const std::vector<std::string>& arrived) {
  BlockMatch match;
  match.last.resize(last.size());
  std::vector<bool> used(lines.size(), false);
  auto take = [&](std::size_t r, LineNow::Kind kind, std::size_t i) {
    used[i] = true;
    match.last[r] = {kind, i, lines[i]};
  };
  auto firstFree = [&](const std::string& text, const std::vector<bool>& also) -> long {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (!used[i] && also[i] && lines[i] == text) return static_cast<long>(i);
    return -1;
  };
  const std::vector<bool> any(lines.size(), true);
  std::vector<std::size_t> unmatched;
  for (std::size_t r = 0; r < last.size(); ++r) {
    const long i = firstFree(last[r].text, any);
    if (i >= 0) take(r, LineNow::kSame, static_cast<std::size_t>(i));
    else unmatched.push_back(r);
  }
  // A line the server now has for the event: both sides made the same change.
  std::vector<std::size_t> still;
  for (std::size_t r : unmatched) {
    long found = -1;
    for (const std::string& text : last[r].server)
      if (found < 0) found = firstFree(text, any);
    if (found >= 0) take(r, LineNow::kEdited, static_cast<std::size_t>(found));
    else still.push_back(r);
  }
  // A line that is an event the last sync did not know (a sync cut off after it wrote it)
  // is that event, not an edit.
  std::vector<bool> candidate(lines.size(), true);
  for (const std::string& text : arrived) {
    const long i = firstFree(text, candidate);
    if (i >= 0) candidate[static_cast<std::size_t>(i)] = false;
  }
  // A line of the last sync not there as it was, and a line no event stands for between
  // the same unchanged neighbours: the line was edited in place.
  std::vector<std::pair<int, std::size_t>> anchors;  // old position, index now
  for (std::size_t r = 0; r < last.size(); ++r)
    if (match.last[r].kind == LineNow::kSame && last[r].position >= 0)
      anchors.push_back({last[r].position, match.last[r].index});
  std::sort(anchors.begin(), anchors.end());
  std::stable_sort(still.begin(), still.end(),
                   [&last](std::size_t a, std::size_t b) { return last[a].position < last[b].position; });
  for (std::size_t r : still) {
    const int p = last[r].position;
    const long size = static_cast<long>(lines.size());
    long low = -1, high = size, expected = p;
    if (p >= 0) {
      for (const auto& [old, index] : anchors) {
        if (old < p) low = static_cast<long>(index), expected = low + (p - old);
        if (old > p && high == size) {
          high = static_cast<long>(index);
          if (low < 0) expected = high - (old - p);
        }
      }
    }
    long best = -1;
    std::size_t bestKept = 0;
    for (long i = low + 1; i < high; ++i) {
      const std::size_t at = static_cast<std::size_t>(i);
      if (used[at] || !candidate[at] || lines[at].empty()) continue;
      const std::size_t kept = KeptBytes(last[r].text, lines[at]);
      if (best < 0 || kept > bestKept ||
          (kept == bestKept && std::labs(i - expected) < std::labs(best - expected)))
        best = i, bestKept = kept;
    }
    if (best >= 0) take(r, LineNow::kEdited, static_cast<std::size_t>(best));
  }
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!used[i] && !lines[i].empty()) match.unknown.push_back(i);
  return match;
}

}  // namespace mirt::sync
