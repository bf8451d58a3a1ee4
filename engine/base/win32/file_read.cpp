// Whole-file reads on Windows through the system's file API, shared with writers and
// with a replace that may come meanwhile.
#include <windows.h>

#include "engine/base/file_read.h"
#include "engine/base/win32/wide_file_read.h"

namespace mirt {

namespace {

// Takes over the handle and closes it once reading ends, whether or not a read failed. An empty
// file succeeds with empty bytes.
bool ReadOpened(HANDLE file, std::string& bytes, unsigned long* error) {
  bytes.clear();
  DWORD failure = ERROR_SUCCESS;
  if (file == INVALID_HANDLE_VALUE) {
    // Still the open's own error, because both callers pass the CreateFile result straight in; for
    // a null path they set the code themselves.
    failure = GetLastError();
  } else {
    char chunk[16384];
    for (;;) {
      DWORD got = 0;
      if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
        failure = GetLastError();
        break;
      }
      // A successful read of zero bytes marks the end of the file.
      if (got == 0) break;
      bytes.append(chunk, got);
    }
    // The read's error is already saved in failure, so closing cannot overwrite it.
    CloseHandle(file);
  }
  if (failure == ERROR_SUCCESS) return true;
  // Drops chunks read before the failure, so a caller never gets part of a file.
  bytes.clear();
  if (error != nullptr) *error = failure;
  return false;
}

constexpr DWORD kShare = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

}  // namespace

bool ReadWholeFile(const char* path, std::string& bytes, unsigned long* error) {
  if (path == nullptr) {
    // ReadOpened picks this code up through GetLastError, as if an open had failed.
    SetLastError(ERROR_INVALID_NAME);
    return ReadOpened(INVALID_HANDLE_VALUE, bytes, error);
  }
  return ReadOpened(CreateFileA(path, GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr),
                    bytes, error);
}

bool ReadWholeFile(const wchar_t* path, std::string& bytes, unsigned long* error) {
  if (path == nullptr) {
    SetLastError(ERROR_INVALID_NAME);
    return ReadOpened(INVALID_HANDLE_VALUE, bytes, error);
  }
  return ReadOpened(CreateFileW(path, GENERIC_READ, kShare, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr),
                    bytes, error);
}

// The second code covers a missing folder on the way to the file.
bool IsMissingFileError(unsigned long error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool IsPassingFileError(unsigned long error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

}  // namespace mirt
