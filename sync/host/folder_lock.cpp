// The folder's sync lock on Linux: flock on /tmp/mirtsync-UID/NAME.lock, a folder only the
// user may enter, so that no lock file stands among the user's files and no other user
// can take or replace it. A process that ends, however it ends, lets go of it.
#include "sync/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "engine/base/system_error.h"

namespace mirt::sync {

namespace {

constexpr int kPauseMs = 20;

// The folder's path as the system resolves it, or made absolute when it does not exist.
std::string FullPath(const std::string& folder) {
  char resolved[PATH_MAX];
  const std::string given = folder.empty() ? "." : folder;
  if (realpath(given.c_str(), resolved) != nullptr) return resolved;
  if (given.front() == '/') return given;
  char here[PATH_MAX];
  if (getcwd(here, sizeof here) == nullptr) return given;
  return std::string(here) + '/' + given;
}

// The user's folder of locks, made when missing; "" with a problem when it is no folder
// of the user's alone.
std::string LockFolder(std::string& problem) {
  const std::string folder = "/tmp/mirtsync-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
    problem = "the folder of sync locks '" + folder + "' cannot be made: " + SystemErrorWords(errno);
    return "";
  }
  struct stat facts {};
  if (lstat(folder.c_str(), &facts) != 0 || !S_ISDIR(facts.st_mode) || facts.st_uid != getuid() ||
      (facts.st_mode & 077) != 0) {
    problem = "'" + folder + "' is no folder of this user's alone; the sync is not started";
    return "";
  }
  return folder;
}

}  // namespace

FolderSyncLock::FolderSyncLock(const std::string& folder, int waitMs) {
  const std::string locks = LockFolder(problem_);
  if (locks.empty()) return;
  const std::string file = locks + '/' + SyncLockName(FullPath(folder)) + ".lock";
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    problem_ = "the sync lock '" + file + "' cannot be opened: " + SystemErrorWords(errno);
    return;
  }
  for (int waited = 0; !(held_ = flock(fd, LOCK_EX | LOCK_NB) == 0); waited += kPauseMs) {
    if (errno != EWOULDBLOCK && errno != EINTR) {
      problem_ = "the sync lock '" + file + "' cannot be taken: " + SystemErrorWords(errno);
      break;
    }
    if (waited >= waitMs) {
      busy_ = true;
      problem_ = kSyncBusyProblem;
      break;
    }
    usleep(kPauseMs * 1000);
  }
  if (held_) handle_ = fd;
  else close(fd);
}

FolderSyncLock::~FolderSyncLock() {
  if (handle_ < 0) return;
  flock(static_cast<int>(handle_), LOCK_UN);
  close(static_cast<int>(handle_));
}

}  // namespace mirt::sync
