// File replacement on Windows: MoveFileExA with MOVEFILE_REPLACE_EXISTING, since rename()
// fails when the target exists.
#include <windows.h>

#include <string>

#include "engine/base/file_replace.h"

namespace mirt {

namespace {
// Up to half a second for the readers of the old file to let go of it.
constexpr int kReplaceAttempts = 50;
constexpr DWORD kReplaceRetryWait = 10;
}  // namespace

bool ReplaceFileWithNew(const char* newFile, const char* target) {
  return MoveFileExA(newFile, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

unsigned long WriteFileReplacing(const char* target, std::string_view bytes) {
  const std::string fresh = std::string(target) + ".new";
  HANDLE file = CreateFileA(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  DWORD written = 0;
  DWORD error = 0;
  if (!WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
    error = GetLastError();
  else if (written != bytes.size())
    error = ERROR_DISK_FULL;
  if (!CloseHandle(file) && error == 0) error = GetLastError();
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

unsigned long RemoveFile(const char* target) {
  if (DeleteFileA(target)) return 0;
  const DWORD error = GetLastError();
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : error;
}

}  // namespace mirt
