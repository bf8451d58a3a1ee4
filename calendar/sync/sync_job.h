// One sync of the calendar's folders with the online calendar, as the worker thread runs
// it: the password from the family's password file, WinHTTP, the collection found (or the
// one found before), the engine's sync under the family's file lock. It reads nothing of
// the shared sections: what it needs is copied into the job.
#ifndef MIRT_CALENDAR_SYNC_SYNC_JOB_H
#define MIRT_CALENDAR_SYNC_SYNC_JOB_H

#include <atomic>
#include <cstdint>
#include <string>

#include "calendar/sync/sync_settings.h"
#include "family/sections_layout.h"
#include "sync/event_body.h"
#include "sync/sync_run.h"

namespace mirt {

struct SyncJob {
  SyncSettings settings;
  PathSection path{};
  std::string collection;  // the collection synced with before; "" to find it
  std::int64_t firstDay = 0, lastDay = 0;
  sync::ReasonWords words;
};

enum class SyncEnd {
  Done,    // everything synced
  Partly,  // the server's changes were read, some writes failed
  Failed,  // nothing was done (no file changed)
};

struct SyncResult {
  SyncEnd end = SyncEnd::Failed;
  sync::SyncSummary summary;
  int problemText = 0;     // a text of the string table for the problem, 0 for `problem` alone
  std::string problem;     // UTF-8: the engine's, the server's or the system's words
  std::string collection;  // the collection synced with, kept for the next sync
};

// `stop` set: every request not yet sent is refused, so the sync ends at its next request
// (the engine leaves every file as it was or as it wrote it). `writing` counts the changes
// of files under way.
SyncResult RunSyncJob(const SyncJob& job, const std::atomic<bool>& stop, std::atomic<int>& writing);

}  // namespace mirt

#endif
