// One sync of a schedule folder at a time, across processes and threads: a sync holds the
// folder's sync lock from before it reads the state file until after it wrote it. The
// order of the locks is the sync lock first, then the family's file lock, which the sync
// takes around each write of a schedule file; nothing takes the sync lock while it holds
// the family's file lock. On Linux the lock is flock on a file of the user's own folder of
// locks (/tmp/mirtsync-UID/, none among the user's files), on Windows a named mutex; both
// are named by the folder's full path and go with the process that held them.
#ifndef MIRT_SYNC_FOLDER_LOCK_H
#define MIRT_SYNC_FOLDER_LOCK_H

#include <cstdint>
#include <string>
#include <string_view>

namespace mirt::sync {

// How long a sync waits for another sync of its folder before it gives up.
inline constexpr int kSyncBusyWaitMs = 10000;

inline constexpr char kSyncBusyProblem[] = "another sync of this folder is running";

class FolderSyncLock {
 public:
  // Waits up to `waitMs` for the lock of `folder` (a native path; it need not exist).
  FolderSyncLock(const std::string& folder, int waitMs);
  ~FolderSyncLock();
  FolderSyncLock(const FolderSyncLock&) = delete;
  FolderSyncLock& operator=(const FolderSyncLock&) = delete;

  bool Held() const { return held_; }
  // Not held because another sync kept it for the whole wait (else the lock could not be
  // made: problem() says why).
  bool Busy() const { return busy_; }
  const std::string& problem() const { return problem_; }

 private:
  std::intptr_t handle_ = -1;
  bool held_ = false, busy_ = false;
  std::string problem_;
};

// The lock's name for a folder's full path (as the platform spells it, folded where the
// system ignores case): "mirtsync-" and 16 hex digits of its hash.
std::string SyncLockName(std::string_view fullPath);

}  // namespace mirt::sync

#endif
