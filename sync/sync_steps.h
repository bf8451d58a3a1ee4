// The steps of one sync (sync/sync_run.h), made by the files beside it: reading the
// state, the server and the local lines (sync_read.cpp), what becomes of each event the
// last sync knew (sync_decide.cpp), what is new on either side (sync_new_events.cpp),
// the birthdays (sync_birthday_steps.cpp), the server's writes beyond one request
// (sync_server_writes.cpp), the files and the state (sync_write.cpp). Used only there.
#ifndef MIRT_SYNC_SYNC_STEPS_H
#define MIRT_SYNC_SYNC_STEPS_H

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/file_store.h"
#include "engine/base/utf8_text.h"
#include "family/sections_layout.h"
#include "ical/import_files.h"
#include "sync/birthday_events.h"
#include "sync/dav_client.h"
#include "sync/event_body.h"
#include "sync/line_match.h"
#include "sync/local_blocks.h"
#include "sync/remote_events.h"
#include "sync/sync_request.h"
#include "sync/sync_state.h"

namespace mirt::sync {

// A line of a one-off block that no event of the last sync stands for.
struct NewLine {
  BlockKey key;
  std::size_t index = 0;
  std::string text;
  bool taken = false;  // found to be an event the server already has
  bool added = false;  // written by this sync (a conflict's local text)
};

// What the sync leaves for one event, with what it was before and the files it changed.
struct Outcome {
  SyncedEvent event;
  std::optional<SyncedEvent> before;
  std::set<std::string> files;
};

// The day of a block as the summary's lines name it ("2027-01-10", "every year 01-10").
std::string DayText(const BlockKey& key);

// The lines of the state file for the entries of an event.
std::vector<SyncedLine> Synced(const std::vector<ical::PlannedEntry>& entries);

template <typename A, typename B>
bool SameLines(const std::vector<A>& a, const std::vector<B>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (KeyOf(a[i]) != KeyOf(b[i]) || a[i].text != b[i].text) return false;
  return true;
}

// A path segment from a UID: letters, digits and -_.@ kept, anything else as '_'.
std::string HrefName(const std::string& uid);

// Lines of a one-off block and of the yearly, monthly and weekly blocks an RRULE gives
// exactly go to the server.
bool Sendable(const BlockKey& key);

// The export's UID stem of a line: its kind, its day and its place in the day.
std::string UidStem(const BlockKey& key, std::size_t index);

class SyncRun {
 public:
  SyncRun(DavClient& client, const SyncRequest& request, const PathSection& path, FileStore& store,
          const ical::UnderFileLock& underLock, const ReasonWords& words)
      : client_(client), request_(request), path_(path), store_(store), underLock_(underLock),
        words_(words), blocks_(path, store) {}

  SyncSummary Go();

 private:
  void Problem(std::string text) { summary_.problems.push_back(std::move(text)); }
  void Change(const std::string& what, const BlockKey& key, const std::string& sjis) {
    summary_.changes.push_back(what + ' ' + DayText(key) + ' ' + Utf8FromSjis(sjis));
  }

  // sync_read.cpp
  bool LoadState();
  bool ReadServer();
  // The one-off blocks of the range and the blocks of the last sync's lines, matched.
  bool ScanLocal();
  // The server's entries by block, once, so that matching a block does not go through
  // every event: per event the last sync knew, and for the events new to it.
  void IndexIncoming();
  void Match(const BlockKey& key, const std::vector<std::string>& lines,
             const std::vector<std::pair<std::size_t, std::size_t>>& refs);

  // sync_decide.cpp
  // The server's lines for the event in place of its lines of the last sync: a line
  // whose block stays is rewritten where it stands.
  void ApplyServer(std::size_t e, Outcome& out, const IncomingEvent& in);
  void Decide(std::size_t e);
  // Deleted on the server: its lines go, but a line edited here stays as a new one.
  void DeletedOnServer(std::size_t e, Outcome out);
  // Changed on both sides: the server's lines, and each line edited here kept beside them
  // marked "(競合)" (unless both made the same change).
  void ChangedOnBothSides(std::size_t e, Outcome out, const IncomingEvent& in);
  // Changed here only, lines of an event over several days or of a recurring one: a
  // one-off line of a recurring event goes back as its occurrence's change; any other
  // change is kept here and not sent.
  void SendEventLines(std::size_t e, Outcome out);
  // Changed here only, the one line of an event: sent, or deleted on the server.
  void SendLine(std::size_t e, Outcome out);

  // sync_new_events.cpp
  // The server's events that the last sync did not know: a line already here with the
  // same text on the same day is that event (a sync cut off after it wrote the server or
  // the files); the others are written.
  void TakeNewEvents();
  void SendNewLines();

  // sync_birthday_steps.cpp
  // The birthdays against the events sent for them: a person edited or added is sent, one
  // removed (or every one, when birthdays are no longer sent) is deleted on the server, an
  // event the server lost is sent again. A birthday sent before a cut is found by its UID.
  bool ReadBirthdayFiles();
  void SyncBirthdays();
  // PUT of a birthday's event (If-Match `etag`, or a new one); sentBirthday_ gets its state.
  bool SendBirthday(const LocalBirthday& b, const std::string& href, const std::string& etag);

  // sync_server_writes.cpp
  // The calendar object a line goes out as.
  std::string BodyFor(const std::string& uid, const BlockKey& key, const std::string& text) const;
  // The event read again and written back with the changes of its occurrences; `etag`
  // gets its new tag.
  bool SendOccurrenceChanges(const SyncedEvent& event, const std::vector<OccurrenceChange>& changes,
                             std::string& etag);
  // The collection's token after this sync's own writes, so that the next sync does not
  // read them back: taken only when every change since the token read at the start is
  // one of them (an ETag the server did not give with the write is filled in).
  void CatchUpWithOwnWrites();

  // sync_write.cpp
  void WriteFilesAndState();
  // Where each line stands in its block now: the first line of its text not yet taken.
  void SetPositions(SyncState& next, const std::set<std::string>& failed);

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
  std::vector<NewLine> newLines_, conflictLines_;
  std::map<std::string, std::string> known_;   // href -> ETag at the last sync
  std::map<std::string, std::string> remote_;  // href -> ETag on the server now
  std::map<std::string, IncomingEvent> incoming_;
  std::map<std::string, std::map<BlockKey, std::vector<std::string>>> serverLines_;  // href -> block -> texts
  std::map<BlockKey, std::vector<std::string>> arrivedLines_;  // of the events new to the last sync
  std::set<std::string> refused_;
  std::string newToken_, newCtag_;
  bool wroteServer_ = false;
  SyncedEvent sentBirthday_;
  std::vector<LocalBirthday> persons_;
  std::vector<Outcome> outcomes_, dropped_;
};

}  // namespace mirt::sync

#endif
