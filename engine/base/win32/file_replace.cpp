// File replacement on Windows: MoveFileExA with MOVEFILE_REPLACE_EXISTING, since rename()
// fails when the target exists; the new file is flushed with FlushFileBuffers first, so
// that a power cut leaves the old or the new content, never an empty file.
#include <windows.h>

#include <atomic>
#include <string>

#include "engine/base/file_replace.h"
#include "engine/base/replace_names.h"

namespace mirt {

namespace {
// Up to half a second for the readers of the old file to let go of it.
constexpr int kReplaceAttempts = 50;
constexpr DWORD kReplaceRetryWait = 10;

std::atomic<unsigned long> temporaries{0};

std::string FolderOf(const std::string& path, std::string& name) {
  const std::size_t slash = path.find_last_of("\\/:");
  name = slash == std::string::npos ? path : path.substr(slash + 1);
  if (slash == std::string::npos) return ".";
  return path[slash] == ':' ? path.substr(0, slash + 1) : path.substr(0, slash);
}

bool ProcessRuns(unsigned long id) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
  if (process == nullptr) return GetLastError() == ERROR_ACCESS_DENIED;  // runs, not ours
  const bool runs = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
  CloseHandle(process);
  return runs;
}

DWORD WriteAndFlush(HANDLE file, std::string_view bytes) {
  DWORD written = 0;
  if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
    return GetLastError();
  if (written != bytes.size()) return ERROR_DISK_FULL;
  if (!FlushFileBuffers(file)) return GetLastError();
  return ERROR_SUCCESS;
}

}  // namespace

bool ReplaceFileWithNew(const char* newFile, const char* target) {
  return MoveFileExA(newFile, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

unsigned long WriteFileReplacing(const char* target, std::string_view bytes) {
  // A read-only file is the user's word that it must not change.
  const DWORD attributes = GetFileAttributesA(target);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
    return ERROR_ACCESS_DENIED;
  std::string name;
  const std::string folder = FolderOf(target, name);
  RemoveStaleTemporaries(folder, name);
  const std::string fresh = TemporaryName(target, GetCurrentProcessId(), ++temporaries);
  HANDLE file = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD error = WriteAndFlush(file, bytes);
  if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
  // A reader that has the old file open for a moment (another calendar rebuilding its
  // month) keeps it from being replaced: try again for a little while before giving up.
  for (int attempt = 0; error == 0 && !ReplaceFileWithNew(fresh.c_str(), target); ++attempt) {
    const DWORD refused = GetLastError();
    if ((refused != ERROR_SHARING_VIOLATION && refused != ERROR_ACCESS_DENIED) ||
        attempt >= kReplaceAttempts) {
      error = refused;
      break;
    }
    Sleep(kReplaceRetryWait);
  }
  if (error != 0) DeleteFileA(fresh.c_str());
  return error;
}

int RemoveStaleTemporaries(const std::string& folder, std::string_view target) {
  const std::string base = folder.empty() ? "." : folder;
  const bool drive = base.back() == ':' || base.back() == '\\' || base.back() == '/';
  const std::string prefix = drive ? base : base + "\\";
  WIN32_FIND_DATAA found{};
  HANDLE listing = FindFirstFileA((prefix + "*.new").c_str(), &found);
  if (listing == INVALID_HANDLE_VALUE) return 0;
  const unsigned long self = GetCurrentProcessId();
  int removed = 0;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) continue;
    TemporaryOf of;
    if (!ParseTemporaryName(found.cFileName, of)) continue;
    if (!target.empty() && of.target != target) continue;
    if (!of.older && (of.writer == self || ProcessRuns(of.writer))) continue;
    // A writer that still has its temporary open keeps it: the delete is refused.
    if (DeleteFileA((prefix + found.cFileName).c_str())) ++removed;
  } while (FindNextFileA(listing, &found));
  FindClose(listing);
  return removed;
}

// The system keeps a folder's entries with the file moved (MOVEFILE_WRITE_THROUGH): no
// folder to flush later.
FolderFlushBatch::FolderFlushBatch() = default;
FolderFlushBatch::~FolderFlushBatch() = default;

unsigned long RemoveFile(const char* target) {
  if (DeleteFileA(target)) return 0;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : error;
}

}  // namespace mirt
