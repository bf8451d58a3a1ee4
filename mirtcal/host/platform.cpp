// mirtcal's platform needs on Linux: the executable's folder from /proc; stdout already
// passes bytes through unchanged; no family programs run here, so no lock and no refresh.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "mirtcal/platform.h"

namespace mirtcal {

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

bool RunUnderFamilyFileLock(const std::function<void()>& change) {
  change();
  return true;
}

void TellFamilyFilesChanged() {}

}  // namespace mirtcal
