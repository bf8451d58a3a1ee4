// Writes of the server beyond one PUT or DELETE: an event's body, an occurrence's change
// written into the event read again, and the collection's token after the sync's own
// writes.
#include "sync/sync_steps.h"

#include <map>
#include <string>
#include <vector>

#include "engine/base/civil.h"

namespace mirt::sync {

std::string SyncRun::BodyFor(const std::string& uid, const BlockKey& key, const std::string& text) const {
  if (key.family == FAMILY_ONE_OFF)
    return EventBodyOf(uid, DaysFromCivil(key.year, key.month, key.number), text, request_.stamp);
  return RepeatingBodyOf(uid, key.family, key.month, key.number, request_.firstDay, text, request_.stamp);
}

// Reads the whole event, puts the changes into that body and sends it back under the same ETag. On
// failure it records a problem and leaves `etag` and remote_ as they were.
bool SyncRun::SendOccurrenceChanges(const SyncedEvent& event, const std::vector<OccurrenceChange>& changes,
                                    std::string& etag) {
  std::vector<RemoteEvent> bodies;
  std::string problem, changed;
  // A differing ETag means the event is no longer the one these changes were worked out against,
  // so nothing is sent. A change arriving after this read is caught by the PUT's
  // PreconditionFailed.
  if (!FetchEvents(client_, request_.collection, {event.href}, bodies, problem) || bodies.empty() ||
      bodies[0].etag != etag) {
    Problem("the event " + event.uid + " could not be read again" + (problem.empty() ? "" : ": " + problem) +
            "; the next sync tries again");
    return false;
  }
  if (!WithOccurrenceChanges(bodies[0].body, event.uid, changes, request_.stamp, changed)) {
    Problem("the event " + event.uid + " has no main part to change; its change is kept here");
    return false;
  }
  const WriteAnswer answer = PutEvent(client_, event.href, etag, changed);
  if (answer.result != WriteResult::Done) {
    Problem(answer.result == WriteResult::PreconditionFailed
                ? "the event " + event.uid + " changed on the server during the sync; the next sync takes it"
                : "the event " + event.uid + " could not be sent: " + answer.problem);
    return false;
  }
  wroteServer_ = true;
  remote_[event.href] = answer.etag;
  etag = answer.etag;
  return true;
}

// Every early return keeps the token read before, so the next sync merely lists this sync's own
// writes again.
void SyncRun::CatchUpWithOwnWrites() {
  RemoteChanges changes;
  std::string problem;
  if (!ListChanges(client_, request_.collection, newToken_, "", changes, problem)) return;
  std::map<std::string, std::string> etags = remote_;
  // A complete answer lists the whole collection, so it must match the known hrefs. With a, b, c
  // known and a, b, x listed, `listed` is 2 against 3, and the token stays.
  if (changes.complete) {
    std::size_t listed = 0;
    for (const RemoteItem& item : changes.items) listed += etags.count(item.href);
    if (listed != etags.size() || changes.items.size() != etags.size()) return;
  }
  for (const std::string& gone : changes.removed)
    if (etags.count(gone)) return;
  for (const RemoteItem& item : changes.items) {
    auto known = etags.find(item.href);
    // An empty known ETag accepts the listed one; a different non-empty one is somebody else's
    // change. Only the copy `etags` is filled here, so a later return leaves no trace.
    if (known == etags.end() || (!known->second.empty() && known->second != item.etag)) return;
    known->second = item.etag;
  }
  for (Outcome& o : outcomes_) {
    auto known = etags.find(o.event.href);
    if (o.event.etag.empty() && known != etags.end()) o.event.etag = known->second;
  }
  newToken_ = changes.syncToken;
  newCtag_ = changes.ctag;
}

}  // namespace mirt::sync
