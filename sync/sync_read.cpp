// Reading what a sync starts from: the state file, the server's changes with the events
// they name, and the local lines matched to the events of the last sync.
#include "sync/sync_steps.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/civil.h"

namespace mirt::sync {

using ical::PlannedEntry;

// Collects what a sync decides from, with no writes to the server or the files. LoadState has to
// run first, since ReadServer asks for the changes since the token in state_; ReadServer then
// fills known_, remote_, incoming_ and refused_. ScanLocal comes last: it indexes the incoming
// events by block and matches the folder's lines against state_, leaving the fate of each synced
// line in now_ and the unmatched ones in newLines_. Each step returns false once it has recorded a
// problem that ends the sync.
bool SyncRun::LoadState() {
  stateFile_ = SyncStateFileName(path_);
  std::string reason;
  if (!store_.Read(stateFile_, stateBytes_, reason)) {
    Problem("'" + stateFile_ + "' cannot be read: " + reason);
    return false;
  }
  if (!stateBytes_.empty() && !ReadSyncState(stateBytes_, state_, reason)) {
    Problem("'" + stateFile_ + "' cannot be read: " + reason);
    return false;
  }
  const std::string collection = request_.collection.Text();
  if (!state_.collection.empty() && state_.collection != collection) {
    Problem("this folder syncs with " + state_.collection + "; remove '" + stateFile_ +
            "' to sync it with another calendar");
    return false;
  }
  state_.collection = collection;
  return true;
}

bool SyncRun::ReadServer() {
  RemoteChanges changes;
  std::string problem;
  if (!ListChanges(client_, request_.collection, state_.syncToken, state_.ctag, changes, problem, true)) {
    Problem(problem);
    return false;
  }
  std::map<std::string, std::string>& known = known_;  // href -> ETag of the last sync
  for (const SyncedEvent& e : state_.events) known[e.href] = e.etag;
  if (!changes.unchanged) {
    // A complete listing replaces what was known, so an event it leaves out counts as gone; a
    // partial one is laid over the last sync's tags. Known a:1 and b:2, with a removed and b
    // listed as 3, gives b:3.
    if (changes.complete) remote_.clear();
    else remote_ = known;
    for (const std::string& gone : changes.removed) remote_.erase(gone);
    for (const RemoteItem& item : changes.items) remote_[item.href] = item.etag;
  } else {
    remote_ = known;
  }
  std::map<std::string, const RemoteItem*> given;  // listed with their bodies
  for (const RemoteItem& item : changes.items)
    if (item.hasBody) given[item.href] = &item;
  std::vector<std::string> fetch, wanted;
  std::vector<RemoteEvent> events;
  for (const auto& [href, etag] : remote_) {
    auto old = known.find(href);
    // An empty tag proves nothing, so such an event is read again even when both sides have it
    // empty.
    if (old != known.end() && old->second == etag && !etag.empty()) continue;
    wanted.push_back(href);
    const auto body = given.find(href);
    if (body == given.end()) fetch.push_back(href);
    else events.push_back({href, body->second->etag, body->second->body});
  }
  if (!FetchEvents(client_, request_.collection, fetch, events, problem)) {
    Problem(problem);
    return false;
  }
  std::set<std::string> got;
  for (RemoteEvent& r : events) {
    IncomingEvent in;
    if (!ReadIncomingEvent(r.body, request_.firstDay, request_.lastDay, words_, in, problem)) {
      Problem("the event at " + r.href + " cannot be read: " + problem + "; nothing was changed");
      return false;
    }
    got.insert(r.href);
    if (!in.refusal.empty()) {
      Problem("the event " + in.uid + " was not taken: " + in.refusal);
      refused_.insert(r.href);
      continue;
    }
    // The tag that came with the body replaces the listed one, so that a later conditional write
    // is checked against the text read here.
    remote_[r.href] = r.etag;
    incoming_.emplace(r.href, std::move(in));
  }
  // Listed but not given: left as the last sync had it (the next listing tells whether
  // it is gone), never taken for a deletion.
  for (const std::string& href : wanted) {
    if (got.count(href)) continue;
    const auto old = known.find(href);
    // Without a body a new event cannot be judged and leaves remote_; a known one gets its old tag
    // back and looks unchanged.
    if (old == known.end()) remote_.erase(href);
    else remote_[href] = old->second;
  }
  newToken_ = changes.syncToken;
  newCtag_ = changes.ctag;
  return true;
}

bool SyncRun::ScanLocal() {
  std::map<BlockKey, std::vector<std::pair<std::size_t, std::size_t>>> refs;
  for (std::size_t e = 0; e < state_.events.size(); ++e) {
    // Birthday events get their slots too, which keeps now_ indexed like state_.events.
    now_.emplace_back(state_.events[e].lines.size());
    if (IsBirthdayUid(state_.events[e].uid)) continue;  // the birthday files go their own way
    for (std::size_t l = 0; l < state_.events[e].lines.size(); ++l)
      refs[KeyOf(state_.events[e].lines[l])].push_back({e, l});
  }
  std::set<BlockKey> keys;
  // Blocks of the last sync are scanned even outside the range, or an edit there would go unseen.
  for (const auto& [key, list] : refs) keys.insert(key);
  for (std::int64_t d = request_.firstDay; d <= request_.lastDay; ++d) {
    const CivilDate c = CivilFromDays(d);
    keys.insert({FAMILY_ONE_OFF, c.year, c.month, c.day});
  }
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      if (RepeatsExactly(FAMILY_YEARLY, month, day)) keys.insert({FAMILY_YEARLY, 0, month, day});
  for (int day = 1; day <= 28; ++day) keys.insert({FAMILY_MONTHLY, 0, 0, day});
  for (int weekday = 0; weekday < 7; ++weekday) keys.insert({FAMILY_WEEKLY, 0, 0, weekday});
  IndexIncoming();
  for (const BlockKey& key : keys) {
    std::string problem;
    const std::vector<std::string>* lines = blocks_.Lines(key, problem);
    // An unreadable block ends the scan: taken as empty, its lines would look deleted here, and
    // that deletion would go on to the server.
    if (lines == nullptr) {
      Problem(problem);
      return false;
    }
    Match(key, *lines, refs[key]);
  }
  return true;
}

void SyncRun::IndexIncoming() {
  for (const auto& [href, in] : incoming_) {
    // Texts of a known event are filed under its href, to be compared with that event's own lines;
    // those of new events are pooled by block.
    const bool isKnown = known_.count(href) > 0;
    for (const PlannedEntry& entry : in.entries)
      (isKnown ? serverLines_[href][KeyOf(entry)] : arrivedLines_[KeyOf(entry)]).push_back(entry.text);
  }
}

void SyncRun::Match(const BlockKey& key, const std::vector<std::string>& lines,
                    const std::vector<std::pair<std::size_t, std::size_t>>& refs) {
  std::vector<LastLine> last;
  for (const auto& [e, l] : refs) {
    LastLine line{state_.events[e].lines[l].text, state_.events[e].lines[l].position, {}};
    const auto in = serverLines_.find(state_.events[e].href);
    if (in != serverLines_.end()) {
      const auto texts = in->second.find(key);
      if (texts != in->second.end()) line.server = texts->second;
    }
    last.push_back(std::move(line));
  }
  static const std::vector<std::string> kNone;
  const auto arrived = arrivedLines_.find(key);
  const BlockMatch match = MatchBlock(lines, last, arrived == arrivedLines_.end() ? kNone : arrived->second);
  // match.last runs parallel to refs, so each result goes back to the event and line it came from.
  for (std::size_t r = 0; r < refs.size(); ++r) now_[refs[r].first][refs[r].second] = match.last[r];
  if (!Sendable(key)) return;
  for (std::size_t i : match.unknown) newLines_.push_back({key, i, lines[i]});
}

}  // namespace mirt::sync
