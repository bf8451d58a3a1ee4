// What becomes of each event the last sync knew: the server's change, the local one,
// both (a conflict), a deletion on either side.
#include "sync/sync_steps.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/civil.h"
#include "engine/base/sjis_literal.h"

namespace mirt::sync {

using ical::PlannedEntry;

// Settles each known event by comparing three views of it: the last state, its lines in the files
// now, and what the server sent. Decide picks the case and hands an Outcome on by move, which ends
// among the outcomes to remember or the dropped events. The lines of now_[e] run parallel to the
// old event's lines, so one index serves both. Changes to the files are just gathered in blocks_,
// while changes to the server go out at once. Counters for sends and deletions there rise before
// the request, so a dry run counts them, and fall again when it fails.
void SyncRun::ApplyServer(std::size_t e, Outcome& out, const IncomingEvent& in) {
  const SyncedEvent& old = state_.events[e];
  std::vector<bool> reused(old.lines.size(), false);
  for (const PlannedEntry& entry : in.entries) {
    const BlockKey key = KeyOf(entry);
    bool placed = false;
    for (std::size_t l = 0; l < old.lines.size() && !placed; ++l) {
      // An entry takes over an old line of the same day block at most once. If the event moved
      // from 3 to 4 May the keys differ: the text is added on the 4th, and the loop below removes
      // the line of the 3rd.
      if (reused[l] || now_[e][l].kind == LineNow::kGone || KeyOf(old.lines[l]) != key) continue;
      reused[l] = placed = true;
      // Compared with the text in the file now, not the last sync's, so a line edited here is also
      // brought to the server's text.
      if (now_[e][l].text != entry.text) blocks_.Set(key, now_[e][l].index, entry.text);
    }
    if (!placed) blocks_.Add(key, entry.text);
    out.files.insert(blocks_.FileOf(key));
    Change("received", key, entry.text);
  }
  for (std::size_t l = 0; l < old.lines.size(); ++l) {
    if (reused[l] || now_[e][l].kind == LineNow::kGone) continue;
    const BlockKey key = KeyOf(old.lines[l]);
    blocks_.Remove(key, now_[e][l].index);
    out.files.insert(blocks_.FileOf(key));
  }
  out.event.lines = Synced(in.entries);
  out.event.single = in.single;
  out.event.repeats = in.repeats;
  // Decide has already turned away hrefs missing from remote_, so this lookup does not insert an
  // empty tag.
  out.event.etag = remote_[old.href];
}

// The order of the tests matters: a refused event is left alone before anything can judge it, and
// a deletion on the server is handled before the two sides are compared.
void SyncRun::Decide(std::size_t e) {
  const SyncedEvent& old = state_.events[e];
  Outcome out{old, old, {}};
  bool localChanged = false;
  for (const LineNow& n : now_[e]) localChanged = localChanged || n.kind != LineNow::kSame;
  const bool gone = !remote_.count(old.href);
  const auto in = incoming_.find(old.href);
  if (refused_.count(old.href)) {
    outcomes_.push_back(std::move(out));  // kept as it was until the server's event reads
    return;
  }
  const bool serverChanged = in != incoming_.end() && !SameLines(in->second.entries, old.lines);
  // The event changed on the server in something its lines do not show. Without the new ETag, a
  // local edit sent below would be refused.
  if (in != incoming_.end() && !serverChanged) out.event.etag = remote_[old.href];

  if (gone) return DeletedOnServer(e, std::move(out));
  if (serverChanged && localChanged) return ChangedOnBothSides(e, std::move(out), in->second);
  if (serverChanged) {
    ApplyServer(e, out, in->second);
    ++summary_.received;
    outcomes_.push_back(std::move(out));
    return;
  }
  if (!localChanged) {
    outcomes_.push_back(std::move(out));
    return;
  }
  // SendLine builds the whole event anew from one line, which would lose the other lines or the
  // repetition of a larger event.
  if (!old.single || old.lines.size() != 1) return SendEventLines(e, std::move(out));
  SendLine(e, std::move(out));
}

// Unchanged lines follow the server and are removed. An edited line stays in its block and, if it
// can be sent, is queued as a new event, so the local edit outlives the deletion.
void SyncRun::DeletedOnServer(std::size_t e, Outcome out) {
  const SyncedEvent& old = state_.events[e];
  bool removed = false;
  for (std::size_t l = 0; l < old.lines.size(); ++l) {
    const LineNow& n = now_[e][l];
    const BlockKey key = KeyOf(old.lines[l]);
    if (n.kind == LineNow::kSame) {
      removed = true;
      blocks_.Remove(key, n.index);
      Change("deleted here", key, n.text);
      out.files.insert(blocks_.FileOf(key));
    } else if (n.kind == LineNow::kEdited && Sendable(key)) {
      newLines_.push_back({key, n.index, n.text});
      ++summary_.conflicts;
      Change("conflict (deleted on the server, edited here; sent again)", key, n.text);
    }
  }
  if (removed) ++summary_.deleted;  // gone on both sides: nothing left to do
  out.event.lines.clear();
  dropped_.push_back(std::move(out));
}

// First checks whether both sides ended at the same lines, in which case just the record is
// renewed. Otherwise the server's version goes into the files and the local edits are added again
// as marked lines.
void SyncRun::ChangedOnBothSides(std::size_t e, Outcome out, const IncomingEvent& in) {
  const SyncedEvent& old = state_.events[e];
  std::vector<SyncedLine> current;
  for (std::size_t l = 0; l < old.lines.size(); ++l) {
    if (now_[e][l].kind == LineNow::kGone) continue;
    SyncedLine p = old.lines[l];
    p.text = now_[e][l].text;
    current.push_back(p);
  }
  // If both sides changed "Dentist" to "Dentist 10:00", there is no conflict and nothing to write.
  if (SameLines(current, in.entries)) {  // both sides made the same change
    out.event.lines = current;
    out.event.etag = remote_[old.href];
    out.event.single = in.single;
    out.event.repeats = in.repeats;
    outcomes_.push_back(std::move(out));
    return;
  }
  // This edits blocks_ but not now_, so the loop below can still read the local texts it has just
  // replaced. A line deleted here comes back this way, without counting as a conflict.
  ApplyServer(e, out, in);
  ++summary_.received;
  for (std::size_t l = 0; l < old.lines.size(); ++l) {
    const LineNow& n = now_[e][l];
    if (n.kind != LineNow::kEdited) continue;
    const BlockKey key = KeyOf(old.lines[l]);
    std::string kept = std::string(kSjis<u8"(競合)">) + n.text;
    ++summary_.conflicts;
    Change("conflict: the server's text kept, the local one marked", key, kept);
    if (!Sendable(key)) continue;
    blocks_.Add(key, kept);
    out.files.insert(blocks_.FileOf(key));
    std::string ignored;
    const std::vector<std::string>* lines = blocks_.Lines(key, ignored);
    // The index lies past the lines as read and grows with the list: with 3 lines read and 2
    // conflicts gathered before, it is 5. Two conflict lines of one block therefore get different
    // indexes.
    conflictLines_.push_back({key, (lines == nullptr ? 0 : lines->size()) + conflictLines_.size(), kept,
                              false, true});
  }
  outcomes_.push_back(std::move(out));
}

// For events of several lines or with a repetition. Changed one-off lines of a repeating event go
// to the server as changes of single occurrences; other changed lines send nothing and are just
// recorded with their present text.
void SyncRun::SendEventLines(std::size_t e, Outcome out) {
  const SyncedEvent& old = state_.events[e];
  std::vector<SyncedLine> kept;
  std::vector<OccurrenceChange> changes;
  for (std::size_t l = 0; l < old.lines.size(); ++l) {
    const LineNow& n = now_[e][l];
    const SyncedLine& was = old.lines[l];
    if (n.kind != LineNow::kSame && old.repeats && was.family == FAMILY_ONE_OFF) {
      changes.push_back({DaysFromCivil(was.year, was.month, was.number), was.text,
                         n.kind == LineNow::kGone, n.text});
      Change(n.kind == LineNow::kGone ? "deleted on the server (one occurrence)" : "sent (one occurrence)",
             KeyOf(was), n.kind == LineNow::kGone ? was.text : n.text);
    }
    // A deleted line is left out of the record, so the next sync does not look for it.
    if (n.kind == LineNow::kGone) continue;
    kept.push_back(was);
    kept.back().text = n.text;
  }
  if (!changes.empty()) {
    ++summary_.sent;
    if (request_.dryRun) return;
    if (!SendOccurrenceChanges(old, changes, out.event.etag)) {
      --summary_.sent;
      outcomes_.push_back(std::move(out));  // as it was: the next sync tries again
      return;
    }
  }
  out.event.lines = std::move(kept);
  outcomes_.push_back(std::move(out));
}

// Needs an event of exactly one line, which Decide has checked.
void SyncRun::SendLine(std::size_t e, Outcome out) {
  const SyncedEvent& old = state_.events[e];
  const LineNow& n = now_[e][0];
  const BlockKey key = KeyOf(old.lines[0]);
  if (n.kind == LineNow::kGone) {
    Change("deleted on the server", key, old.lines[0].text);
    ++summary_.deleted;
    if (request_.dryRun) return;
    const WriteAnswer answer = DeleteEvent(client_, old.href, out.event.etag);
    if (answer.result == WriteResult::Done) {
      wroteServer_ = true;
      remote_.erase(old.href);
      dropped_.push_back(std::move(out));
      return;
    }
    --summary_.deleted;
    Problem(answer.result == WriteResult::PreconditionFailed
                ? "the event " + old.uid + " changed on the server during the sync; the next sync takes it"
                : "the event " + old.uid + " could not be deleted: " + answer.problem);
    // The record still holds the old line, so the next sync finds it missing again and comes back
    // to the deletion.
    outcomes_.push_back(std::move(out));
    return;
  }
  Change("sent", key, n.text);
  ++summary_.sent;
  if (request_.dryRun) return;
  const WriteAnswer answer = PutEvent(client_, old.href, out.event.etag, BodyFor(old.uid, key, n.text));
  if (answer.result == WriteResult::Done) {
    wroteServer_ = true;
    remote_[old.href] = answer.etag;
    // Text and ETag are renewed just after a successful write; otherwise the line still differs
    // from the record and counts as edited next time.
    out.event.lines[0].text = n.text;
    out.event.etag = answer.etag;
  } else {
    --summary_.sent;
    Problem(answer.result == WriteResult::PreconditionFailed
                ? "the event " + old.uid + " changed on the server during the sync; the next sync takes it"
                : "the event " + old.uid + " could not be sent: " + answer.problem);
  }
  outcomes_.push_back(std::move(out));
}

}  // namespace mirt::sync
