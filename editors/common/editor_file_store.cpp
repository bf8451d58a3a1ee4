// Reading and replacing the schedule and birthday files as the rest of the family does:
// by their Shift-JIS names, through the family's file replacement.
#include "editors/common/editor_file_store.h"

#include <windows.h>

#include "engine/base/file_replace.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"

namespace mirt::editors {
namespace {

// A file another program has open for a moment (a calendar rebuilding its marks after
// another save) refuses to be opened: it is tried again for up to a second.
constexpr int kTries = 40;
constexpr DWORD kPause = 25;

std::string Reason(unsigned long error) { return SjisFromWide(SystemErrorText(error)); }

class SystemFileStore : public BlockFileStore {
 public:
  bool Read(const std::string& path, std::string& bytes, std::string& reason) override {
    bytes.clear();
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < kTries; ++attempt) {
      file = CreateFileA(path.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) break;
      error = GetLastError();
      if (error != ERROR_SHARING_VIOLATION && error != ERROR_LOCK_VIOLATION) break;
      Sleep(kPause);
    }
    if (file == INVALID_HANDLE_VALUE) {
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
      reason = Reason(error);
      return false;
    }
    LARGE_INTEGER size{};
    GetFileSizeEx(file, &size);
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD got = 0;
    const bool ok = bytes.empty() ||
                    ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr);
    error = GetLastError();
    CloseHandle(file);
    if (!ok) {
      reason = Reason(error);
      return false;
    }
    bytes.resize(got);
    return true;
  }

  bool Replace(const std::string& path, std::string_view bytes, std::string& reason) override {
    // A read-only file is refused there, as access denied, with nothing written.
    const unsigned long error = WriteFileReplacing(path.c_str(), bytes);
    if (error != ERROR_SUCCESS) reason = Reason(error);
    return error == ERROR_SUCCESS;
  }
};

}  // namespace

BlockFileStore& EditorFileStore() {
  static SystemFileStore store;
  return store;
}

}  // namespace mirt::editors
