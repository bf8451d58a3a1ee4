// One sync: its steps in their order (sync/sync_steps.h), under the folder's sync lock.
#include "sync/sync_run.h"

#include <string>
#include <utility>

#include "family/slot_text.h"
#include "sync/folder_lock.h"
#include "sync/sync_steps.h"

namespace mirt::sync {

SyncSummary SyncRun::Go() {
  if (!LoadState() || !ReadServer() || !ScanLocal() || !ReadBirthdayFiles())
    return std::move(summary_);
  summary_.started = true;
  for (std::size_t i = 0; i < state_.events.size(); ++i)
    if (!IsBirthdayUid(state_.events[i].uid)) Decide(i);
  SyncBirthdays();
  TakeNewEvents();
  SendNewLines();
  if (request_.dryRun) return std::move(summary_);
  if (wroteServer_) CatchUpWithOwnWrites();
  WriteFilesAndState();
  return std::move(summary_);
}

SyncSummary RunSync(DavClient& client, const SyncRequest& request, const PathSection& path,
                    FileStore& store, const ical::UnderFileLock& underLock, const ReasonWords& words) {
  const FolderSyncLock lock(std::string(SlotText(path.scheduleDir)), request.busyWaitMs);
  if (!lock.Held()) {
    SyncSummary summary;
    summary.busy = lock.Busy();
    summary.problems.push_back(lock.problem());
    return summary;
  }
  return SyncRun(client, request, path, store, underLock, words).Go();
}

std::string SyncSummaryLine(const SyncSummary& summary) {
  return "sent " + std::to_string(summary.sent) + ", received " + std::to_string(summary.received) +
         ", deleted " + std::to_string(summary.deleted) + ", conflicts " +
         std::to_string(summary.conflicts);
}

}  // namespace mirt::sync
