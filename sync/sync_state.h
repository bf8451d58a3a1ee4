// What the last sync left, kept in "mirtsync.dat" beside the schedule files: the
// collection, its sync token and getctag, and for each event of the server its href, ETag
// and UID with the entry lines it stands for (file family, year, month, day block number
// and the line's text as it was then), so that a line keeps its event when it is edited or
// lines above it come and go.
//
// The file is text, one record a line ending in CR LF, fields split by tabs; texts are the
// Shift-JIS bytes of the schedule files, and an entry's text is the last field (it may
// hold a tab):
//   MIRTSYNC<tab>1
//   collection<tab>URL
//   token<tab>SYNC-TOKEN            ("" when the server offers none)
//   ctag<tab>GETCTAG
//   event<tab>HREF<tab>ETAG<tab>UID<tab>single|many|repeating
//   line<tab>FAMILY<tab>YEAR<tab>MONTH<tab>NUMBER<tab>POSITION<tab>TEXT
//                                  (the event's lines follow it; POSITION in the block, -1)
#ifndef MIRT_SYNC_SYNC_STATE_H
#define MIRT_SYNC_SYNC_STATE_H

#include <string>
#include <string_view>
#include <vector>

#include "family/sections_layout.h"
#include "ical/import_plan.h"

namespace mirt::sync {

inline constexpr char kSyncStateFileName[] = "mirtsync.dat";

// A line of an event, with where it stood in its block after the sync (-1 unknown).
struct SyncedLine : ical::PlannedEntry {
  int position = -1;
};

struct SyncedEvent {
  std::string href, etag, uid;
  // One line that stands for the whole event (a one-off line of an event without
  // recurrence, a yearly, monthly or weekly line of a series): a change of that line is
  // sent back as the event.
  bool single = false;
  // An event with recurrence: a one-off line of it edited or removed here goes back as an
  // override or an EXDATE.
  bool repeats = false;
  std::vector<SyncedLine> lines;
};

struct SyncState {
  std::string collection, syncToken, ctag;
  std::vector<SyncedEvent> events;
};

// False with a problem when the bytes are no state file of this version.
bool ReadSyncState(std::string_view bytes, SyncState& state, std::string& problem);
std::string SyncStateText(const SyncState& state);

// The state file of a folder's schedule directory.
std::string SyncStateFileName(const PathSection& path);

}  // namespace mirt::sync

#endif
