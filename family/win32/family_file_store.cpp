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
    // A read-only file is refused there, as access denied, with nothing written.
    const unsigned long error = WriteFileReplacing(path.c_str(), bytes);
    if (error != ERROR_SUCCESS) reason = SystemErrorWords(error);
    return error == ERROR_SUCCESS;
  }

  bool Remove(const std::string& path, std::string& reason) override {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    const unsigned long error =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0
            ? ERROR_ACCESS_DENIED
            : RemoveFile(path.c_str());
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
