// The steps of one sync: the state and the local lines, the server's changes, the
// decisions per event, the writes in their order.
#include "sync/sync_run.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "engine/base/civil.h"
#include "engine/base/sjis_literal.h"
#include "engine/base/utf8_text.h"
#include "sync/birthday_events.h"
#include "sync/event_body.h"
#include "sync/line_match.h"
#include "sync/local_blocks.h"
#include "sync/remote_events.h"
#include "sync/sync_state.h"

namespace mirt::sync {

namespace {

using ical::PlannedEntry;

// Runs one two-way sync between the folder's calendar files and a CalDAV collection. The reading
// steps come first and fill the shared members; a failure there ends the run before anything is
// written. Then the events of the last sync, the birthdays, the server's new events and the new
// local lines are handled in that order: server writes go out at once, file edits gather in
// blocks_, and each event leaves an Outcome. The files are written near the end and the state file
// last, so a run cut short leaves the old state, from which the next run can match up what was
// already done.
constexpr int kNewHrefTries = 8;

// A line of a one-off block that no event of the last sync stands for.
struct NewLine {
  BlockKey key;
  // Place in the block, counted from 0; UidStem turns it into the number at the end of the UID.
  std::size_t index = 0;
  std::string text;
  bool taken = false;  // found to be an event the server already has
  bool added = false;  // written by this sync (a conflict's local text)
};

// What the sync leaves for one event, with what it was before and the files it changed.
struct Outcome {
  SyncedEvent event;
  // Empty for an event the last sync did not know. If one of its files then fails to be written,
  // no record is kept and the next sync meets the event as new.
  std::optional<SyncedEvent> before;
  // WriteFilesAndState looks these up among the failed files to choose between `event` and
  // `before`.
  std::set<std::string> files;
};

std::string DayText(const BlockKey& key) {
  std::string out;
  // Two digits with a leading zero: 7 gives "07", 12 gives "12".
  auto two = [&out](int v) { out += static_cast<char>('0' + v / 10 % 10), out += static_cast<char>('0' + v % 10); };
  switch (key.family) {
    case FAMILY_ONE_OFF:
      out = std::to_string(key.year) + '-';
      two(key.month);
      out += '-';
      two(key.number);
      return out;
    case FAMILY_YEARLY:
      out = "every year ";
      two(key.month);
      out += '-';
      two(key.number);
      return out;
    case FAMILY_MONTHLY: return "every month on " + std::to_string(key.number);
    case FAMILY_WEEKLY: return "every week on weekday " + std::to_string(key.number);
    case FAMILY_BIRTHDAY:
      // Month 0 stands for a birthday whose day is not at hand, as when SyncBirthdays reports a
      // deletion.
      if (key.month == 0) return "birthday";
      out = "birthday ";
      two(key.month);
      out += '-';
      two(key.number);
      return out;
    default: return "day " + std::to_string(key.number);
  }
}

std::vector<SyncedLine> Synced(const std::vector<PlannedEntry>& entries) {
  std::vector<SyncedLine> out;
  // Only the entry is filled in here; the line's position is settled by SetPositions once the
  // files are written.
  for (const PlannedEntry& e : entries) out.push_back(SyncedLine{e});
  return out;
}

// Order counts and positions do not: the same lines in another order are a difference, a line that
// only moved within its block is not.
template <typename A, typename B>
bool SameLines(const std::vector<A>& a, const std::vector<B>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (KeyOf(a[i]) != KeyOf(b[i]) || a[i].text != b[i].text) return false;
  return true;
}

// A path segment from a UID: letters, digits and -_.@ kept, anything else as '_'.
std::string HrefName(const std::string& uid) {
  std::string out;
  for (char c : uid) {
    const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '_' || c == '.' || c == '@';
    // Works byte by byte, so a character of several bytes becomes several underscores, and
    // different UIDs can end in one name: "a b" and "a/b" both give "a_b.ics".
    out += keep ? c : '_';
  }
  return out + ".ics";
}

// Lines of a one-off block and of the yearly, monthly and weekly blocks an RRULE gives
// exactly go to the server.
bool Sendable(const BlockKey& key) {
  return key.family == FAMILY_ONE_OFF || RepeatsExactly(key.family, key.month, key.number);
}

// The export's UID stem of a line: its kind, its day and its place in the day.
std::string UidStem(const BlockKey& key, std::size_t index) {
  std::string stem;
  auto two = [&stem](int v) { stem += static_cast<char>('0' + v / 10 % 10), stem += static_cast<char>('0' + v % 10); };
  switch (key.family) {
    case FAMILY_YEARLY:
      stem = "yearly-";
      two(key.month);
      two(key.number);
      break;
    case FAMILY_MONTHLY: stem = "monthly-" + std::to_string(key.number); break;
    case FAMILY_WEEKLY: stem = "weekly-" + std::to_string(key.number); break;
    default:
      stem = "once-" + std::to_string(key.year);
      two(key.month);
      two(key.number);
  }
  // The first line of 7 March 2024 gives "once-20240307-1", the second yearly line of that day
  // "yearly-0307-2", the first monthly line of day 5 "monthly-5-1".
  return stem + '-' + std::to_string(index + 1);
}

// The state of one sync, shared by its steps. It keeps references to the caller's arguments, so it
// must not outlive the call, and it serves one Go(): the members only gather, and the summary is
// moved out at the end.
class Run {
 public:
  Run(DavClient& client, const SyncRequest& request, const PathSection& path, FileStore& store,
      const ical::UnderFileLock& underLock, const ReasonWords& words)
      : client_(client), request_(request), path_(path), store_(store), underLock_(underLock),
        words_(words), blocks_(path, store) {}

  SyncSummary Go() {
    // The order matters: ReadServer needs the token LoadState read, and ScanLocal needs the
    // incoming events. The birthday files are read here as well, so that an unreadable one stops
    // the run before the first write.
    if (!LoadState() || !ReadServer() || !ScanLocal() || !ReadBirthdayFiles())
      return std::move(summary_);
    summary_.started = true;
    // Decide goes before the two steps for new things because it adds to newLines_ and
    // conflictLines_, which SendNewLines sends. TakeNewEvents must come before SendNewLines too:
    // it marks the lines the server already has, which would otherwise be sent as duplicates.
    for (std::size_t i = 0; i < state_.events.size(); ++i)
      if (!IsBirthdayUid(state_.events[i].uid)) Decide(i);
    SyncBirthdays();
    TakeNewEvents();
    SendNewLines();
    // Up to here the edits of a dry run exist only in blocks_, which is dropped with this object.
    if (request_.dryRun) return std::move(summary_);
    // Without a write of its own the token read at the start still fits, and a second listing
    // would tell nothing new.
    if (wroteServer_) CatchUpWithOwnWrites();
    WriteFilesAndState();
    return std::move(summary_);
  }

 private:
  void Problem(std::string text) { summary_.problems.push_back(std::move(text)); }
  void Change(const std::string& what, const BlockKey& key, const std::string& sjis) {
    // Lines are held in Shift-JIS as in the files; the summary is UTF-8.
    summary_.changes.push_back(what + ' ' + DayText(key) + ' ' + Utf8FromSjis(sjis));
  }

  bool LoadState() {
    stateFile_ = SyncStateFileName(path_);
    std::string reason;
    if (!store_.Read(stateFile_, stateBytes_, reason)) {
      Problem("'" + stateFile_ + "' cannot be read: " + reason);
      return false;
    }
    // An empty state is a first sync: state_ keeps its defaults, no event is known, and what the
    // server lists is handled as new. Bytes that do not parse end the run instead, since starting
    // over would lose the link between lines and events.
    if (!stateBytes_.empty() && !ReadSyncState(stateBytes_, state_, reason)) {
      Problem("'" + stateFile_ + "' cannot be read: " + reason);
      return false;
    }
    const std::string collection = request_.collection.Text();
    // Hrefs and tags of one collection mean nothing in another: compared with a different
    // calendar, the old events would look deleted there and their lines would be removed here.
    if (!state_.collection.empty() && state_.collection != collection) {
      Problem("this folder syncs with " + state_.collection + "; remove '" + stateFile_ +
              "' to sync it with another calendar");
      return false;
    }
    state_.collection = collection;
    return true;
  }

  // The one-off blocks of the range and the blocks of the last sync's lines, matched.
  bool ScanLocal() {
    std::map<BlockKey, std::vector<std::pair<std::size_t, std::size_t>>> refs;
    for (std::size_t e = 0; e < state_.events.size(); ++e) {
      // One slot for each line of each event, birthdays included, so that now_[e][l] belongs to
      // state_.events[e].lines[l].
      now_.emplace_back(state_.events[e].lines.size());
      if (IsBirthdayUid(state_.events[e].uid)) continue;  // the birthday files go their own way
      for (std::size_t l = 0; l < state_.events[e].lines.size(); ++l)
        refs[KeyOf(state_.events[e].lines[l])].push_back({e, l});
    }
    std::set<BlockKey> keys;
    // These may lie outside the range. They are scanned all the same, because an edit or deletion
    // of a synced line there has to be noticed.
    for (const auto& [key, list] : refs) keys.insert(key);
    for (std::int64_t d = request_.firstDay; d <= request_.lastDay; ++d) {
      const CivilDate c = CivilFromDays(d);
      keys.insert({FAMILY_ONE_OFF, c.year, c.month, c.day});
    }
    for (int month = 1; month <= 12; ++month)
      for (int day = 1; day <= 31; ++day)
        if (RepeatsExactly(FAMILY_YEARLY, month, day)) keys.insert({FAMILY_YEARLY, 0, month, day});
    // Days 1 to 28 exist in every month; later ones do not, so a monthly line on day 31 is not
    // looked for here.
    for (int day = 1; day <= 28; ++day) keys.insert({FAMILY_MONTHLY, 0, 0, day});
    for (int weekday = 0; weekday < 7; ++weekday) keys.insert({FAMILY_WEEKLY, 0, 0, weekday});
    for (const BlockKey& key : keys) {
      std::string problem;
      const std::vector<std::string>* lines = blocks_.Lines(key, problem);
      // Going on would make the lines of this block look deleted, and Decide would then delete
      // their events on the server.
      if (lines == nullptr) {
        Problem(problem);
        return false;
      }
      // For a block without synced lines refs[key] is an empty list, so nothing in it is compared
      // with an earlier event.
      Match(key, *lines, refs[key]);
    }
    return true;
  }

  // Finds what became of each synced line of one block and which lines are new. MatchBlock gets
  // the lines here, the last sync's lines with the server's present texts for them, and the texts
  // of newly arrived events. The results go to now_ and newLines_.
  void Match(const BlockKey& key, const std::vector<std::string>& lines,
             const std::vector<std::pair<std::size_t, std::size_t>>& refs) {
    std::vector<LastLine> last;
    for (const auto& [e, l] : refs) {
      LastLine line{state_.events[e].lines[l].text, state_.events[e].lines[l].position, {}};
      const auto in = incoming_.find(state_.events[e].href);
      if (in != incoming_.end())
        for (const PlannedEntry& entry : in->second.entries)
          if (KeyOf(entry) == key) line.server.push_back(entry.text);
      last.push_back(std::move(line));
    }
    std::vector<std::string> arrived;
    for (const auto& [href, in] : incoming_) {
      // A known event is compared through its own lines above, so here it would count twice.
      if (known_.count(href)) continue;
      for (const PlannedEntry& entry : in.entries)
        if (KeyOf(entry) == key) arrived.push_back(entry.text);
    }
    const BlockMatch match = MatchBlock(lines, last, arrived);
    for (std::size_t r = 0; r < refs.size(); ++r) now_[refs[r].first][refs[r].second] = match.last[r];
    // Unmatched lines of a block that cannot be sent stay in the file without being recorded. The
    // results for its synced lines are already stored above.
    if (!Sendable(key)) return;
    for (std::size_t i : match.unknown) newLines_.push_back({key, i, lines[i]});
  }

  bool ReadServer() {
    RemoteChanges changes;
    std::string problem;
    if (!ListChanges(client_, request_.collection, state_.syncToken, state_.ctag, changes, problem, true)) {
      Problem(problem);
      return false;
    }
    std::map<std::string, std::string>& known = known_;  // href -> ETag of the last sync
    for (const SyncedEvent& e : state_.events) known[e.href] = e.etag;
    if (!changes.unchanged) {
      // A complete listing starts from nothing, so what it omits is gone; a partial one changes
      // the known tags. With a:1 and b:2 known, "a removed, b now 3, c new 1" leaves b:3 and c:1.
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
      // Only events with the same non-empty tag are skipped. An empty one, left by a write whose
      // answer had no tag, says nothing about the content, so that event is read again.
      if (old != known.end() && old->second == etag && !etag.empty()) continue;
      wanted.push_back(href);
      const auto body = given.find(href);
      // Bodies that came with the listing are used as they are, which saves a second request for
      // them.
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
      // One unreadable event ends the whole run, while a refused one below is only set aside.
      if (!ReadIncomingEvent(r.body, request_.firstDay, request_.lastDay, words_, in, problem)) {
        Problem("the event at " + r.href + " cannot be read: " + problem + "; nothing was changed");
        return false;
      }
      got.insert(r.href);
      if (!in.refusal.empty()) {
        Problem("the event " + in.uid + " was not taken: " + in.refusal);
        // The event stays in remote_ but not in incoming_. Decide therefore keeps its old record
        // with the old tag, and the next sync sees the difference again.
        refused_.insert(r.href);
        continue;
      }
      // Takes the tag delivered with the body, which may be newer than the listed one; writes sent
      // with it as a condition then refer to this very text.
      remote_[r.href] = r.etag;
      incoming_.emplace(r.href, std::move(in));
    }
    // Listed but not given: left as the last sync had it (the next listing tells whether
    // it is gone), never taken for a deletion.
    for (const std::string& href : wanted) {
      if (got.count(href)) continue;
      const auto old = known.find(href);
      // A new event without a body has nothing to write and is forgotten for this run; a known one
      // goes back to its old tag, so Decide finds it neither gone nor changed.
      if (old == known.end()) remote_.erase(href);
      else remote_[href] = old->second;
    }
    // Held back until WriteFilesAndState, because it may be stored only if the files took the
    // changes it covers.
    newToken_ = changes.syncToken;
    newCtag_ = changes.ctag;
    return true;
  }

  // The server's lines for the event in place of its lines of the last sync: a line
  // whose block stays is rewritten where it stands.
  void ApplyServer(std::size_t e, Outcome& out, const IncomingEvent& in) {
    const SyncedEvent& old = state_.events[e];
    // Marks the old lines already used, so that two entries of one day do not both rewrite the
    // same line.
    std::vector<bool> reused(old.lines.size(), false);
    for (const PlannedEntry& entry : in.entries) {
      const BlockKey key = KeyOf(entry);
      bool placed = false;
      for (std::size_t l = 0; l < old.lines.size() && !placed; ++l) {
        // The first unused old line of the same block that still stands here. If an event on the
        // 7th and 8th moves to the 7th and 9th, the line of the 7th is reused, the 9th is added,
        // and the 8th is removed below.
        if (reused[l] || now_[e][l].kind == LineNow::kGone || KeyOf(old.lines[l]) != key) continue;
        reused[l] = placed = true;
        if (now_[e][l].text != entry.text) blocks_.Set(key, now_[e][l].index, entry.text);
      }
      if (!placed) blocks_.Add(key, entry.text);
      out.files.insert(blocks_.FileOf(key));
      Change("received", key, entry.text);
    }
    for (std::size_t l = 0; l < old.lines.size(); ++l) {
      if (reused[l] || now_[e][l].kind == LineNow::kGone) continue;
      const BlockKey key = KeyOf(old.lines[l]);
      // The index is the one found by the scan, not adjusted for edits made to the block since.
      blocks_.Remove(key, now_[e][l].index);
      out.files.insert(blocks_.FileOf(key));
    }
    out.event.lines = Synced(in.entries);
    out.event.single = in.single;
    out.event.repeats = in.repeats;
    out.event.etag = remote_[old.href];
  }

  // Settles one event of the last sync by comparing three versions: the old record, the lines here
  // and the server's event. The cases are tested in order: refused, gone from the server, changed
  // on both sides, changed there, unchanged, changed here. Each path outside a dry run leaves one
  // Outcome, in outcomes_ or in dropped_.
  void Decide(std::size_t e) {
    const SyncedEvent& old = state_.events[e];
    // Starts as the old record, so a path that fails to write can store it unchanged and the next
    // sync finds the same difference again.
    Outcome out{old, old, {}};
    bool localChanged = false;
    for (const LineNow& n : now_[e]) localChanged = localChanged || n.kind != LineNow::kSame;
    const bool gone = !remote_.count(old.href);
    const auto in = incoming_.find(old.href);
    if (refused_.count(old.href)) {
      outcomes_.push_back(std::move(out));  // kept as it was until the server's event reads
      return;
    }
    // Judged by the lines, not by the tag: an edit on the server that alters no line here only
    // brings a new tag, which the next line takes over.
    const bool serverChanged = in != incoming_.end() && !SameLines(in->second.entries, old.lines);
    if (in != incoming_.end() && !serverChanged) out.event.etag = remote_[old.href];

    if (gone) {
      // Deleted on the server: its lines go, but a line edited here stays as a new one.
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
          // Goes out through SendNewLines as a new event under a new name, since the old href is
          // still in its set of used names.
          newLines_.push_back({key, n.index, n.text});
          ++summary_.conflicts;
          Change("conflict (deleted on the server, edited here; sent again)", key, n.text);
        }
      }
      // Counts the event once, however many lines it had.
      if (removed) ++summary_.deleted;  // gone on both sides: nothing left to do
      out.event.lines.clear();
      // The record disappears from the state only if the files it touched were written; otherwise
      // `before` is stored and the removal is tried again.
      dropped_.push_back(std::move(out));
      return;
    }
    if (serverChanged && localChanged) {
      std::vector<SyncedLine> current;
      // Builds the event as it stands here: deleted lines left out, edited ones with their present
      // text. An edit keeps the block of the old line.
      for (std::size_t l = 0; l < old.lines.size(); ++l) {
        if (now_[e][l].kind == LineNow::kGone) continue;
        SyncedLine p = old.lines[l];
        p.text = now_[e][l].text;
        current.push_back(p);
      }
      // If both sides turned "10:00 A" into "11:00 A", nothing has to be written; the shared text
      // and the server's tag are recorded.
      if (SameLines(current, in->second.entries)) {  // both sides made the same change
        out.event.lines = current;
        out.event.etag = remote_[old.href];
        out.event.single = in->second.single;
        out.event.repeats = in->second.repeats;
        outcomes_.push_back(std::move(out));
        return;
      }
      // This overwrites or removes the local lines in blocks_, but now_ is left alone, so the loop
      // below can still read the local texts from it.
      ApplyServer(e, out, in->second);
      ++summary_.received;
      for (std::size_t l = 0; l < old.lines.size(); ++l) {
        const LineNow& n = now_[e][l];
        // A line deleted here is no conflict: the server's version wins and ApplyServer has put
        // its lines back.
        if (n.kind != LineNow::kEdited) continue;
        const BlockKey key = KeyOf(old.lines[l]);
        std::string kept = std::string(kSjis<u8"(競合)">) + n.text;
        ++summary_.conflicts;
        Change("conflict: the server's text kept, the local one marked", key, kept);
        if (!Sendable(key)) continue;
        // The marked text is a line of its own beside the server's, and through conflictLines_ it
        // becomes a separate event, so neither text is lost.
        blocks_.Add(key, kept);
        out.files.insert(blocks_.FileOf(key));
        std::string ignored;
        const std::vector<std::string>* lines = blocks_.Lines(key, ignored);
        // Adding the number of earlier conflicts gives two conflicts in one block different
        // indexes, and so different UID stems. `added` is set because this line depends on a file
        // write still to come.
        conflictLines_.push_back({key, (lines == nullptr ? 0 : lines->size()) + conflictLines_.size(), kept,
                                  false, true});
      }
      outcomes_.push_back(std::move(out));
      return;
    }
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
    // `single` tells whether the one line stands for the whole event. A weekly line sent from here
    // is single although it repeats, so an edit of it is sent as a whole event further down.
    if (!old.single || old.lines.size() != 1) {
      // Lines of an event over several days or of a recurring one: a one-off line of a
      // recurring event goes back as its occurrence's change; any other change is kept
      // here and not sent.
      std::vector<SyncedLine> kept;
      std::vector<OccurrenceChange> changes;
      for (std::size_t l = 0; l < old.lines.size(); ++l) {
        const LineNow& n = now_[e][l];
        const SyncedLine& was = old.lines[l];
        if (n.kind != LineNow::kSame && old.repeats && was.family == FAMILY_ONE_OFF) {
          // The old text goes along with the day, so that the occurrence can be told apart; for a
          // deleted line the flag is set.
          changes.push_back({DaysFromCivil(was.year, was.month, was.number), was.text,
                             n.kind == LineNow::kGone, n.text});
          Change(n.kind == LineNow::kGone ? "deleted on the server (one occurrence)" : "sent (one occurrence)",
                 KeyOf(was), n.kind == LineNow::kGone ? was.text : n.text);
        }
        if (n.kind == LineNow::kGone) continue;
        // The lines as they stand here become the new record. The next sync compares with them and
        // does not report the same edit twice.
        kept.push_back(was);
        kept.back().text = n.text;
      }
      if (!changes.empty()) {
        ++summary_.sent;
        if (request_.dryRun) return;
        // On success the event's new tag is written into out.event.etag; on failure `kept` is
        // dropped and the old lines stay recorded.
        if (!SendOccurrenceChanges(old, changes, out.event.etag)) {
          --summary_.sent;
          outcomes_.push_back(std::move(out));  // as it was: the next sync tries again
          return;
        }
      }
      out.event.lines = std::move(kept);
      outcomes_.push_back(std::move(out));
      return;
    }
    const LineNow& n = now_[e][0];
    const BlockKey key = KeyOf(old.lines[0]);
    if (n.kind == LineNow::kGone) {
      Change("deleted on the server", key, old.lines[0].text);
      ++summary_.deleted;
      if (request_.dryRun) return;
      // The tag makes the deletion conditional: an event changed on the server since it was read
      // is not deleted, and the next sync brings its new version.
      const WriteAnswer answer = DeleteEvent(client_, old.href, out.event.etag);
      if (answer.result == WriteResult::Done) {
        wroteServer_ = true;
        remote_.erase(old.href);
        dropped_.push_back(std::move(out));
        return;
      }
      // The summary was counted in advance, which also serves the dry run; a failed write takes
      // its count back.
      --summary_.deleted;
      Problem(answer.result == WriteResult::PreconditionFailed
                  ? "the event " + old.uid + " changed on the server during the sync; the next sync takes it"
                  : "the event " + old.uid + " could not be deleted: " + answer.problem);
      outcomes_.push_back(std::move(out));
      return;
    }
    Change("sent", key, n.text);
    ++summary_.sent;
    if (request_.dryRun) return;
    // Same href and UID as before, with a body built anew from the line's day and text. The tag
    // guards against overwriting a change made on the server meanwhile.
    const WriteAnswer answer = PutEvent(client_, old.href, out.event.etag, BodyFor(old.uid, key, n.text));
    if (answer.result == WriteResult::Done) {
      wroteServer_ = true;
      remote_[old.href] = answer.etag;
      // Only a successful write updates the record; otherwise the old text stays and the line
      // still counts as edited next time.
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

  // The birthdays against the events sent for them: a person edited or added is sent, one
  // removed (or every one, when birthdays are no longer sent) is deleted on the server, an
  // event the server lost is sent again. A birthday sent before a cut is found by its UID.
  bool ReadBirthdayFiles() {
    std::string problem;
    // With birthdays switched off persons_ stays empty, so SyncBirthdays finds no person for the
    // events sent earlier and deletes them.
    if (!request_.birthdays || ReadBirthdays(path_, store_, persons_, problem)) return true;
    Problem(problem);
    return false;
  }

  // Works in three passes: events whose UID and name both fit a person, then events whose UID
  // alone fits or that are deleted, and at last persons without an event. `taken` carries over
  // between the passes, so that a person stands for one event at most.
  void SyncBirthdays() {
    const std::vector<LocalBirthday>& persons = persons_;
    std::vector<bool> taken(persons.size(), false);
    std::vector<std::size_t> unmatched;
    for (std::size_t e = 0; e < state_.events.size(); ++e) {
      const SyncedEvent& old = state_.events[e];
      if (!IsBirthdayUid(old.uid)) continue;
      bool found = false;
      for (std::size_t p = 0; p < persons.size() && !found && !old.lines.empty(); ++p) {
        if (taken[p] || BirthdayUid(persons[p]) != old.uid || persons[p].name != old.lines[0].text) continue;
        taken[p] = found = true;
        SyncedEvent now = old;
        if (remote_.count(old.href)) {
          // Recorded with the server's present tag. The body is not compared, so a change made to
          // a birthday on the server is not brought here.
          now.etag = remote_[old.href];
          outcomes_.push_back({now, old, {}});
        } else if (SendBirthday(persons[p], old.href, "")) {  // deleted on the server
          outcomes_.push_back({sentBirthday_, old, {}});
        }
      }
      if (!found) unmatched.push_back(e);
    }
    // The same place of a day with another name: the person was renamed.
    for (std::size_t e : unmatched) {
      const SyncedEvent& old = state_.events[e];
      bool sent = false;
      for (std::size_t p = 0; p < persons.size() && !sent; ++p) {
        if (taken[p] || BirthdayUid(persons[p]) != old.uid) continue;
        taken[p] = sent = true;
        if (SendBirthday(persons[p], old.href, remote_.count(old.href) ? remote_[old.href] : ""))
          outcomes_.push_back({sentBirthday_, old, {}});
        else if (!request_.dryRun)
          outcomes_.push_back({old, old, {}});
      }
      if (sent) continue;
      Change("deleted on the server (a birthday)", {FAMILY_BIRTHDAY, 0, 0, 0},
             old.lines.empty() ? old.uid : old.lines[0].text);
      ++summary_.deleted;
      if (request_.dryRun) continue;
      const WriteAnswer answer = DeleteEvent(client_, old.href, remote_.count(old.href) ? remote_[old.href] : "");
      if (answer.result != WriteResult::Done) {
        --summary_.deleted;
        Problem("the birthday " + old.uid + " could not be deleted: " +
                (answer.problem.empty() ? "it changed on the server" : answer.problem));
        // Keeping the record is what makes the next sync try the deletion again.
        outcomes_.push_back({old, old, {}});
        continue;
      }
      wroteServer_ = true;
      remote_.erase(old.href);
    }
    // The trailing slash is added to the normalised path, so the href has the same form as those
    // SendNewLines makes.
    const std::string base = NormalPath(request_.collection.path) + '/';
    for (std::size_t p = 0; p < persons.size(); ++p) {
      if (taken[p]) continue;
      const std::string href = base + HrefName(BirthdayUid(persons[p]));
      // On the server already (sent by a sync cut off before its state): written over.
      if (SendBirthday(persons[p], href, remote_.count(href) ? remote_[href] : ""))
        outcomes_.push_back({sentBirthday_, std::nullopt, {}});
    }
  }

  // PUT of a birthday's event (If-Match `etag`, or a new one); sentBirthday_ gets its state.
  bool SendBirthday(const LocalBirthday& b, const std::string& href, const std::string& etag) {
    SyncedLine line;
    line.family = FAMILY_BIRTHDAY;
    line.month = b.month;
    line.number = b.day;
    line.text = b.name;
    Change("sent (a birthday)", {FAMILY_BIRTHDAY, 0, b.month, b.day}, b.name);
    ++summary_.sent;
    // False also means "not sent" in a dry run, so the callers add no outcome for it.
    if (request_.dryRun) return false;
    const WriteAnswer answer = PutEvent(client_, href, etag, BirthdayBodyOf(b, request_.stamp));
    if (answer.result != WriteResult::Done) {
      --summary_.sent;
      Problem("the birthday " + BirthdayUid(b) + " could not be sent: " +
              (answer.problem.empty() ? "it changed on the server" : answer.problem));
      return false;
    }
    wroteServer_ = true;
    remote_[href] = answer.etag;
    // Valid only right after a call that returned true; the next birthday sent overwrites it.
    sentBirthday_ = {href, answer.etag, BirthdayUid(b), false, true, {line}};
    return true;
  }

  // The calendar object a line goes out as.
  std::string BodyFor(const std::string& uid, const BlockKey& key, const std::string& text) const {
    if (key.family == FAMILY_ONE_OFF)
      return EventBodyOf(uid, DaysFromCivil(key.year, key.month, key.number), text, request_.stamp);
    // A repeating block carries year 0, so the first day of the range is the only full date handed
    // over.
    return RepeatingBodyOf(uid, key.family, key.month, key.number, request_.firstDay, text, request_.stamp);
  }

  // The event read again and written back with the changes of its occurrences; `etag`
  // gets its new tag.
  bool SendOccurrenceChanges(const SyncedEvent& event, const std::vector<OccurrenceChange>& changes,
                             std::string& etag) {
    std::vector<RemoteEvent> bodies;
    std::string problem, changed;
    // Bodies are not kept from ReadServer, so the event is fetched anew. A different tag means it
    // is no longer the version the lines were compared with, and changing its occurrences could
    // hit the wrong ones.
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
    // Sent with the tag just compared, so a change on the server between the fetch and this write
    // is refused, not overwritten.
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

  // The server's events that the last sync did not know: a line already here with the
  // same text on the same day is that event (a sync cut off after it wrote the server or
  // the files); the others are written.
  void TakeNewEvents() {
    // In the order of their days, all-day ones before timed ones, timed ones by their time
    // (the line starts with it), so that a day's new lines stand as a list shows them.
    std::vector<std::pair<const std::string*, const IncomingEvent*>> arrived;
    for (const auto& [href, in] : incoming_)
      if (!known_.count(href) && !IsBirthdayUid(in.uid)) arrived.push_back({&href, &in});
    auto order = [](const IncomingEvent& in) {
      // An event without lines in the range still passes through, to be recorded; it sorts under
      // the default key.
      if (in.entries.empty()) return std::make_tuple(BlockKey(), false, std::string());
      const PlannedEntry& e = in.entries.front();
      // "09:30 Call" counts as timed, "Party" does not. Since false sorts before true, the untimed
      // lines of a day come first, and two-digit hours sort by time as plain text.
      const bool timed = e.text.size() > 5 && e.text[2] == ':' && e.text[0] >= '0' && e.text[0] <= '9';
      return std::make_tuple(KeyOf(e), timed, e.text);
    };
    // Events that compare equal keep the order of incoming_, which is by href, so the result does
    // not change from run to run.
    std::stable_sort(arrived.begin(), arrived.end(),
                     [&order](const auto& a, const auto& b) { return order(*a.second) < order(*b.second); });
    for (const auto& [hrefOf, inOf] : arrived) {
      const std::string& href = *hrefOf;
      const IncomingEvent& in = *inOf;
      Outcome out;
      out.event = {href, remote_[href], in.uid, in.single, in.repeats, Synced(in.entries)};
      bool wrote = false;
      for (const PlannedEntry& entry : in.entries) {
        const BlockKey key = KeyOf(entry);
        bool there = false;
        for (NewLine& line : newLines_) {
          if (line.taken || line.key != key || line.text != entry.text) continue;
          // Each local line answers for one event only: two events with the same text need two
          // lines, and a missing one is written. A taken line is no longer sent by SendNewLines.
          line.taken = there = true;
          break;
        }
        if (there) continue;
        std::string problem;
        const std::vector<std::string>* lines = blocks_.Lines(key, problem);
        if (lines == nullptr) {
          Problem(problem);
          continue;
        }
        // A line of another family that the user already has (the same import before).
        bool already = false;
        // Holds only for repeating blocks. In a one-off block an equal line may belong to another
        // event, so the new one is added beside it.
        if (key.family != FAMILY_ONE_OFF)
          for (const std::string& l : *lines) already = already || l == entry.text;
        if (already) continue;
        blocks_.Add(key, entry.text);
        out.files.insert(blocks_.FileOf(key));
        Change("received", key, entry.text);
        wrote = true;
      }
      if (wrote) ++summary_.received;
      // Recorded even if no line had to be written; otherwise the event would count as new in each
      // later sync.
      outcomes_.push_back(std::move(out));
    }
  }

  void SendNewLines() {
    std::set<std::string> hrefs;
    for (const auto& [href, etag] : remote_) hrefs.insert(href);
    // Includes events deleted during this run, whose hrefs have left remote_, so their names are
    // not given out again.
    for (const SyncedEvent& e : state_.events) hrefs.insert(e.href);
    std::string base = NormalPath(request_.collection.path) + '/';
    std::vector<NewLine> lines;
    for (const NewLine& l : newLines_)
      if (!l.taken) lines.push_back(l);
    lines.insert(lines.end(), conflictLines_.begin(), conflictLines_.end());
    for (const NewLine& line : lines) {
      Change("sent", line.key, line.text);
      // Counted before sending, which gives a dry run its number; taken back below if no attempt
      // succeeds.
      ++summary_.sent;
      if (request_.dryRun) continue;
      const std::string stem = UidStem(line.key, line.index);
      bool sent = false;
      std::string problem;
      // Names in turn: "once-20240307-1@mirt95", then "once-20240307-1-2@mirt95" and so on up to
      // "-8". A name skipped as already used costs an attempt as well.
      for (int attempt = 0; attempt < kNewHrefTries && !sent; ++attempt) {
        const std::string uid = stem + (attempt == 0 ? "" : "-" + std::to_string(attempt + 1)) + "@mirt95";
        const std::string href = base + HrefName(uid);
        if (hrefs.count(href)) continue;
        hrefs.insert(href);
        const WriteAnswer answer = PutEvent(client_, href, "", BodyFor(uid, line.key, line.text));
        if (answer.result == WriteResult::PreconditionFailed) continue;  // taken: another name
        if (answer.result == WriteResult::Failed) {
          problem = answer.problem;
          // Another name would not help against a failure of this kind, so the remaining attempts
          // are given up.
          break;
        }
        wroteServer_ = true;
        remote_[href] = answer.etag;
        Outcome out;
        out.event = {href, answer.etag, uid, true, line.key.family != FAMILY_ONE_OFF,
                     {SyncedLine{{line.key.family, line.key.year, line.key.month, line.key.number, line.text}}}};
        // An ordinary new line is already in its file, so a failed write there must not cost its
        // record. A conflict line is yet to be written: if that fails, the record is left out.
        if (line.added) out.files.insert(blocks_.FileOf(line.key));
        outcomes_.push_back(std::move(out));
        sent = true;
      }
      if (!sent) {
        --summary_.sent;
        Problem("a line of " + DayText(line.key) + " could not be sent: " +
                (problem.empty() ? "no free name on the server" : problem));
      }
    }
  }

  // The collection's token after this sync's own writes, so that the next sync does not
  // read them back: taken only when every change since the token read at the start is
  // one of them (an ETag the server did not give with the write is filled in).
  void CatchUpWithOwnWrites() {
    RemoteChanges changes;
    std::string problem;
    // This and each early return below only keep the token from the start: the next sync then
    // lists this run's writes again, which costs requests but loses no change.
    if (!ListChanges(client_, request_.collection, newToken_, "", changes, problem)) return;
    std::map<std::string, std::string> etags = remote_;
    if (changes.complete) {
      std::size_t listed = 0;
      for (const RemoteItem& item : changes.items) listed += etags.count(item.href);
      // Both counts have to agree: the first finds an expected event that is missing, the second
      // an extra one somebody else added.
      if (listed != etags.size() || changes.items.size() != etags.size()) return;
    }
    for (const std::string& gone : changes.removed)
      if (etags.count(gone)) return;
    for (const RemoteItem& item : changes.items) {
      auto known = etags.find(item.href);
      // An unknown href or another tag is a foreign change, and moving the token past it would
      // hide it from the next sync. An empty tag accepts what is listed.
      if (known == etags.end() || (!known->second.empty() && known->second != item.etag)) return;
      known->second = item.etag;
    }
    for (Outcome& o : outcomes_) {
      auto known = etags.find(o.event.href);
      // With the tag filled in, the next ReadServer can skip the event; an empty one would make it
      // fetch the body again.
      if (o.event.etag.empty() && known != etags.end()) o.event.etag = known->second;
    }
    newToken_ = changes.syncToken;
    newCtag_ = changes.ctag;
  }

  void WriteFilesAndState() {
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
    // After a failed file the old token is stored, so that the server reports the same changes
    // again and the missing lines get another chance.
    next.syncToken = failed.empty() ? newToken_ : state_.syncToken;
    next.ctag = failed.empty() ? newCtag_ : state_.ctag;
    // Picks what the state remembers of one event. With its files written it is the new record, or
    // none for a dropped event; with one of them failed it is the record before, or none for an
    // event that was new.
    auto keep = [&](Outcome& o, bool droppedEvent) {
      bool touchedFailed = false;
      for (const std::string& f : o.files) touchedFailed = touchedFailed || failed.count(f) > 0;
      if (!touchedFailed) {
        if (!droppedEvent) next.events.push_back(std::move(o.event));
      } else if (o.before) {
        next.events.push_back(std::move(*o.before));
      }
    };
    for (Outcome& o : outcomes_) keep(o, false);
    for (Outcome& o : dropped_) keep(o, true);
    // Has to wait until the files are written and next.events is complete, since it numbers the
    // lines across all kept events.
    SetPositions(next, failed);
    const std::string text = SyncStateText(next);
    // A sync that changed nothing leaves the state file untouched.
    if (text == stateBytes_) return;
    std::string reason;
    if (!store_.Replace(stateFile_, text, reason))
      Problem("'" + stateFile_ + "' could not be written: " + reason);
  }

  // Where each line stands in its block now: the first line of its text not yet taken.
  void SetPositions(SyncState& next, const std::set<std::string>& failed) {
    // Shared by all events, so equal texts get different places: in a block "A", "B", "A" the
    // first event with "A" gets 0 and the second 2.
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
        // Stays -1 when the block has no free line with this text.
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

  DavClient& client_;
  const SyncRequest& request_;
  const PathSection& path_;
  FileStore& store_;
  const ical::UnderFileLock& underLock_;
  const ReasonWords& words_;
  LocalBlocks blocks_;
  SyncSummary summary_;

  std::string stateFile_, stateBytes_;
  SyncState state_;
  std::vector<std::vector<LineNow>> now_;  // per event of the last sync, per line
  // Lines to be sent: those the scan or Decide found, and the marked texts of conflicts. They are
  // kept apart because TakeNewEvents may claim only the former.
  std::vector<NewLine> newLines_, conflictLines_;
  std::map<std::string, std::string> known_;   // href -> ETag at the last sync
  // Kept up to date with this run's own writes and deletions, so CatchUpWithOwnWrites can compare
  // it with a fresh listing.
  std::map<std::string, std::string> remote_;  // href -> ETag on the server now
  // By href, the events read in this run and not refused. A known event missing here counts as
  // unchanged, or as gone if remote_ lacks it too.
  std::map<std::string, IncomingEvent> incoming_;
  std::set<std::string> refused_;
  std::string newToken_, newCtag_;
  bool wroteServer_ = false;
  SyncedEvent sentBirthday_;
  std::vector<LocalBirthday> persons_;
  // dropped_ holds events that leave the state, kept until it is known whether their files were
  // written.
  std::vector<Outcome> outcomes_, dropped_;
};

}  // namespace

SyncSummary RunSync(DavClient& client, const SyncRequest& request, const PathSection& path,
                    FileStore& store, const ical::UnderFileLock& underLock, const ReasonWords& words) {
  // A fresh Run for each call, so nothing carries over between syncs except through the files and
  // the state file.
  return Run(client, request, path, store, underLock, words).Go();
}

// Gives the counts only; after a dry run they tell what would have been done, and failures have to
// be read from `problems`.
std::string SyncSummaryLine(const SyncSummary& summary) {
  return "sent " + std::to_string(summary.sent) + ", received " + std::to_string(summary.received) +
         ", deleted " + std::to_string(summary.deleted) + ", conflicts " +
         std::to_string(summary.conflicts);
}

}  // namespace mirt::sync
