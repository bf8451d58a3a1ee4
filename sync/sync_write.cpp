// The last steps: the schedule files, then the state file with where each line stands.
#include "sync/sync_steps.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mirt::sync {

// Writes the changed schedule files first, then builds the next state from what reached the disk
// and stores it only when its text differs from stateBytes_. An event that touches a failed file
// goes back to its earlier record, and the old token and ctag stay with it. SetPositions comes
// after the events are chosen, since it numbers their lines against the blocks as they are now.
void SyncRun::WriteFilesAndState() {
  std::set<std::string> failed;
  if (blocks_.Changed()) {
    for (const ical::FileFailure& f : blocks_.Write(underLock_)) {
      failed.insert(f.path);
      Problem("'" + f.path + "' could not be written: " + f.reason);
    }
    summary_.filesChanged = true;
  }
  SyncState next;
  next.collection = state_.collection;
  next.syncToken = failed.empty() ? newToken_ : state_.syncToken;
  next.ctag = failed.empty() ? newCtag_ : state_.ctag;
  auto keep = [&](Outcome& o, bool droppedEvent) {
    bool touchedFailed = false;
    // One failed file is enough to hold the whole event back.
    for (const std::string& f : o.files) touchedFailed = touchedFailed || failed.count(f) > 0;
    if (!touchedFailed) {
      if (!droppedEvent) next.events.push_back(std::move(o.event));
    } else if (o.before) {
      next.events.push_back(std::move(*o.before));
    }
  };
  for (Outcome& o : outcomes_) keep(o, false);
  for (Outcome& o : dropped_) keep(o, true);
  SetPositions(next, failed);
  const std::string text = SyncStateText(next);
  if (text == stateBytes_) return;
  std::string reason;
  if (!store_.Replace(stateFile_, text, reason))
    Problem("'" + stateFile_ + "' could not be written: " + reason);
}

// Gives each line the index of an equal line in its block, claiming an index once: in a block of
// A, B, A two lines of text A get 0 and 2, and a third gets -1.
void SyncRun::SetPositions(SyncState& next, const std::set<std::string>& failed) {
  std::map<BlockKey, std::vector<bool>> taken;
  std::map<BlockKey, std::vector<std::string>> lines;
  for (SyncedEvent& e : next.events) {
    for (SyncedLine& l : e.lines) {
      const BlockKey key = KeyOf(l);
      if (failed.count(blocks_.FileOf(key))) continue;  // as the last sync left it
      auto found = lines.find(key);
      if (found == lines.end()) {
        found = lines.emplace(key, blocks_.LinesNow(key)).first;
        taken[key].assign(found->second.size(), false);
      }
      l.position = -1;
      for (std::size_t i = 0; i < found->second.size(); ++i) {
        if (taken[key][i] || found->second[i] != l.text) continue;
        taken[key][i] = true;
        l.position = static_cast<int>(i);
        break;
      }
    }
  }
}

}  // namespace mirt::sync
