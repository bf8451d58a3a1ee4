// mirtcal's platform needs on Linux: the executable's folder from /proc; stdout already
// passes bytes through unchanged; the lock of a folder is flock on the folder; no family
// programs run here to be told of a change.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "engine/base/file_read.h"
#include "mirtcal/platform.h"

namespace mirtcal {

namespace {

// As long as the family's mutex is waited for on Windows, with room for a slow disk.
constexpr int kLockWaitMs = 5000;
constexpr int kLockPauseMs = 5;

}  // namespace

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

bool NativePath(const std::string& argument, bool, std::string& native) {
  native = argument;
  return true;
}

std::string Utf8FromNativePath(const std::string& native) { return native; }

bool ReadArgumentFile(const std::string& argument, std::string& bytes) {
  return mirt::ReadWholeFile(argument, bytes);
}

std::string ProgramDirectory() {
  char path[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return "";
  std::string p(path, static_cast<std::size_t>(n));
  std::size_t slash = p.rfind('/');
  return slash == std::string::npos ? "" : p.substr(0, slash);
}

bool IsDirectory(const std::string& path) {
  struct stat facts {};
  return stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

void PrepareUtf8Output() {}

mirt::FileStore& FamilyFileStore() { return mirt::PlainFileStore(); }

bool RunUnderFamilyFileLock(const std::string& folder, const std::function<void()>& change) {
  // The lock is on the folder itself, so that no lock file is left among the user's files.
  // A folder that cannot be opened cannot be written either: the change runs and its
  // write says why it fails.
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    change();
    return true;
  }
  bool held = false;
  for (int waited = 0; !(held = flock(fd, LOCK_EX | LOCK_NB) == 0) && waited < kLockWaitMs;
       waited += kLockPauseMs)
    usleep(kLockPauseMs * 1000);
  if (held) {
    change();
    flock(fd, LOCK_UN);
  }
  close(fd);
  return held;
}

void TellFamilyFilesChanged() {}

}  // namespace mirtcal
