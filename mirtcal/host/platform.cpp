// mirtcal's platform needs on Linux: the executable's folder from /proc; stdout already
// passes bytes through unchanged; no family programs run here, so no lock and no refresh.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

#include "engine/base/file_read.h"
#include "mirtcal/platform.h"

namespace mirtcal {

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

bool RunUnderFamilyFileLock(const std::function<void()>& change) {
  change();
  return true;
}

void TellFamilyFilesChanged() {}

}  // namespace mirtcal
