// What a sync is asked to do and what it did (sync/sync_run.h runs it).
#ifndef MIRT_SYNC_SYNC_REQUEST_H
#define MIRT_SYNC_SYNC_REQUEST_H

#include <cstdint>
#include <string>
#include <vector>

#include "sync/folder_lock.h"
#include "sync/url.h"

namespace mirt::sync {

struct SyncRequest {
  Url collection;
  std::int64_t firstDay = 0, lastDay = 0;
  bool dryRun = false;  // say what would change, write nothing anywhere
  std::string stamp;    // DTSTAMP of the events sent
  bool birthdays = false;  // send the birthdays (else those sent before are deleted)
  int busyWaitMs = kSyncBusyWaitMs;  // how long to wait for another sync of the folder
};

struct SyncSummary {
  int sent = 0, received = 0, deleted = 0, conflicts = 0;
  std::vector<std::string> changes;   // what was (or would be) done, one line each (UTF-8)
  std::vector<std::string> problems;  // what failed (UTF-8)
  bool started = false;  // the server's changes were read: something may have been done
  bool filesChanged = false;
  bool busy = false;  // another sync of the folder ran the whole wait: nothing was done
};

}  // namespace mirt::sync

#endif
