// One sync of a folder's schedule files with one calendar collection. The server's
// changes are read first and nothing is written before all of them could be read; then
// the server is written (new and edited lines sent, deleted ones deleted), then the
// schedule files, then the state file, so that a sync cut off at any point leaves each
// file as it was or as the sync wrote it, and the next sync finds what the last one did
// by the event's UID or its line (no duplicate, no loss). One sync of a folder runs at a
// time: another waits for it (SyncRequest::busyWaitMs), then gives up changing nothing,
// with the problem "another sync of this folder is running" and `busy`.
//
// What syncs: the one-off entries of the range and the yearly, monthly and weekly entries
// an RRULE repeats exactly (as series) both ways; the server's events come in as the
// import writes them (recurring ones into the yearly, monthly or weekly file or as one-off
// lines). A one-off line of a recurring event changed here goes back as that occurrence's
// override or EXDATE; a day of an event over several days is taken from the server only. A line edited on both sides since
// the last sync takes the server's text, and the local text stays beside it marked
// "(競合)". Birthdays are sent as yearly events when asked for, one way; days off and
// holidays are not sent.
#ifndef MIRT_SYNC_SYNC_RUN_H
#define MIRT_SYNC_SYNC_RUN_H

#include <string>

#include "family/sections_layout.h"
#include "ical/import_files.h"
#include "engine/base/file_store.h"
#include "sync/dav_client.h"
#include "sync/event_body.h"
#include "sync/sync_request.h"

namespace mirt::sync {

// The whole run holds the folder's sync lock (sync/folder_lock.h); `underLock` takes the
// family's file lock for each write, after it. Never called under the family's file lock.
SyncSummary RunSync(DavClient& client, const SyncRequest& request, const PathSection& path,
                    FileStore& store, const ical::UnderFileLock& underLock, const ReasonWords& words);

// "sent N, received M, deleted K, conflicts C".
std::string SyncSummaryLine(const SyncSummary& summary);

}  // namespace mirt::sync

#endif
