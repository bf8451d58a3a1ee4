// Reading and replacing the family's files by their Shift-JIS names, through the
// family's file replacement.
#include "family/win32/family_file_store.h"

#include <windows.h>

#include "engine/base/file_read.h"
#include "engine/base/file_replace.h"
#include "engine/base/system_error.h"

namespace mirt {

namespace {

// A file another program has open for a moment (a calendar rebuilding its marks after
// another save) refuses to be opened: it is tried again for up to a second.
constexpr int kTries = 40;
constexpr DWORD kPause = 25;

class SystemFileStore : public FileStore {
 public:
  bool Read(const std::string& path, std::string& bytes, std::string& reason) override {
    unsigned long error = 0;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      if (ReadWholeFile(path, bytes, &error)) return true;
      if (!IsPassingFileError(error)) break;
      Sleep(kPause);
    }
    if (IsMissingFileError(error)) return true;
    reason = SystemErrorWords(error);
    return false;
  }

  bool Replace(const std::string& path, std::string_view bytes, std::string& reason) override {
    // A read-only file is the user's word that it must not change.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    unsigned long error = ERROR_SUCCESS;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0)
      error = ERROR_ACCESS_DENIED;
    else
      error = WriteFileReplacing(path.c_str(), bytes);
    if (error != ERROR_SUCCESS) reason = SystemErrorWords(error);
    return error == ERROR_SUCCESS;
  }
};

}  // namespace

FileStore& FamilyFileStore() {
  static SystemFileStore store;
  return store;
}

}  // namespace mirt
