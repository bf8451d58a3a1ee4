// File replacement on POSIX systems: rename() replaces an existing file atomically; the
// new file is flushed with fsync first, so that a power cut leaves the old or the new
// content, never an empty file.
#include "engine/base/file_replace.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <set>
#include <string>

#include "engine/base/replace_names.h"

namespace mirt {

namespace {

std::atomic<unsigned long> temporaries{0};

// The folder and the name of a path; "." for a path without a folder.
void SplitPath(const std::string& path, std::string& folder, std::string& name) {
  const std::size_t slash = path.rfind('/');
  folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
}

bool ProcessRuns(unsigned long id) {
  if (id == 0 || id > 0x7FFFFFFFul) return false;
  return kill(static_cast<pid_t>(id), 0) == 0 || errno == EPERM;
}

// Read-only as the user sees it: no one may write the file (also for root, who could), or
// the system says this process may not.
unsigned long ReadOnlyError(const char* target, const struct stat& facts) {
  if (!S_ISREG(facts.st_mode)) return 0;
  if ((facts.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  if (access(target, W_OK) != 0 && (errno == EACCES || errno == EROFS))
    return static_cast<unsigned long>(errno);
  return 0;
}

unsigned long WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? static_cast<unsigned long>(errno) : ENOSPC;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

void FlushFolderNow(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The folders the batches of this thread will flush when the outermost ends.
thread_local int batchDepth = 0;
thread_local std::set<std::string> batchFolders;

// The rename itself reaches the disk with the folder's entries.
void FlushFolder(const std::string& folder) {
  if (batchDepth > 0)
    batchFolders.insert(folder);
  else
    FlushFolderNow(folder);
}

}  // namespace

bool ReplaceFileWithNew(const char* newFile, const char* target) {
  return std::rename(newFile, target) == 0;
}

unsigned long WriteFileReplacing(const char* target, std::string_view bytes) {
  struct stat facts {};
  const bool exists = stat(target, &facts) == 0;
  if (exists) {
    if (const unsigned long refused = ReadOnlyError(target, facts)) return refused;
  }
  std::string folder, name;
  SplitPath(target, folder, name);
  RemoveStaleTemporaries(folder, name);
  const std::string fresh = TemporaryName(target, static_cast<unsigned long>(getpid()), ++temporaries);
  const mode_t mode = exists && S_ISREG(facts.st_mode) ? (facts.st_mode & 07777) : 0666;
  const int fd = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  if (fd < 0) return static_cast<unsigned long>(errno);
  // The replaced file keeps its permissions; the umask applies only to a new one.
  unsigned long error = 0;
  if (exists && S_ISREG(facts.st_mode) && fchmod(fd, mode) != 0) error = static_cast<unsigned long>(errno);
  if (error == 0) error = WriteAll(fd, bytes);
  if (error == 0 && fsync(fd) != 0) error = static_cast<unsigned long>(errno);
  if (close(fd) != 0 && error == 0) error = static_cast<unsigned long>(errno);
  if (error == 0 && !ReplaceFileWithNew(fresh.c_str(), target))
    error = errno != 0 ? static_cast<unsigned long>(errno) : EIO;
  if (error != 0) {
    unlink(fresh.c_str());
    return error;
  }
  FlushFolder(folder);
  return 0;
}

FolderFlushBatch::FolderFlushBatch() { ++batchDepth; }

FolderFlushBatch::~FolderFlushBatch() {
  if (--batchDepth > 0) return;
  for (const std::string& folder : batchFolders) FlushFolderNow(folder);
  batchFolders.clear();
}

int RemoveStaleTemporaries(const std::string& folder, std::string_view target) {
  DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
  if (listing == nullptr) return 0;
  const unsigned long self = static_cast<unsigned long>(getpid());
  int removed = 0;
  while (const dirent* entry = readdir(listing)) {
    TemporaryOf of;
    if (!ParseTemporaryName(entry->d_name, of)) continue;
    if (!target.empty() && of.target != target) continue;
    if (!of.older && (of.writer == self || ProcessRuns(of.writer))) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat facts {};
    if (lstat(path.c_str(), &facts) != 0 || !S_ISREG(facts.st_mode)) continue;
    if (unlink(path.c_str()) == 0) ++removed;
  }
  closedir(listing);
  return removed;
}

unsigned long RemoveFile(const char* target) {
  if (std::remove(target) == 0 || errno == ENOENT) return 0;
  return static_cast<unsigned long>(errno);
}

}  // namespace mirt
