// mirtcal's platform needs on Windows: the module's folder, stdout switched to binary (no
// CR inserted) with the console showing UTF-8, the family's file store and mutex, and its refresh.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "family/win32/broadcast_refresh.h"
#include "family/win32/family_file_store.h"
#include "family/win32/family_mutex.h"
#include "mirtcal/platform.h"

namespace mirtcal {

std::string ProgramDirectory() {
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (n == 0 || n >= MAX_PATH) return "";
  std::string p(path, n);
  std::size_t slash = p.find_last_of("\\/");
  return slash == std::string::npos ? "" : p.substr(0, slash);
}

// The path as the program's arguments give it, in the ANSI code page, as every file of
// the commands is opened.
bool IsDirectory(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void PrepareUtf8Output() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  SetConsoleOutputCP(CP_UTF8);
}

mirt::FileStore& FamilyFileStore() { return mirt::FamilyFileStore(); }

bool RunUnderFamilyFileLock(const std::string&, const std::function<void()>& change) {
  return mirt::RunUnderFamilyFileLock(change);
}

void TellFamilyFilesChanged() { EnumWindows(mirt::BroadcastRefreshProc, 0); }

}  // namespace mirtcal
