// Reading and replacing the schedule and birthday files through the wide file API.
#include "editors/common/editor_file_store.h"

#include <windows.h>

#include "family/win32/wide_text.h"

namespace mirt::editors {
namespace {

// The system's text for an error code, on one line.
std::string SystemReason(DWORD error) {
  wchar_t* text = nullptr;
  FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                     FORMAT_MESSAGE_IGNORE_INSERTS,
                 nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring reason = text != nullptr ? text : L"";
  if (text != nullptr) LocalFree(text);
  while (!reason.empty() && (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' '))
    reason.pop_back();
  if (reason.empty()) reason = L"error " + std::to_wstring(error);
  return SjisFromWide(reason);
}

// A file another program has open for a moment (a calendar reloading its marks after
// another save) refuses to be opened or replaced: each is tried again for up to a second
// before the failure counts.
constexpr int kTries = 40;
constexpr DWORD kPause = 25;

bool Busy(DWORD error) {
  return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED ||
         error == ERROR_LOCK_VIOLATION;
}

bool ReplaceWithRetries(const std::wstring& fresh, const std::wstring& target, DWORD& error) {
  for (int attempt = 0;; ++attempt) {
    if (MoveFileExW(fresh.c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
      return true;
    error = GetLastError();
    if (!Busy(error) || attempt + 1 >= kTries) return false;
    Sleep(kPause);
  }
}

class WideFileStore : public BlockFileStore {
 public:
  bool Read(const std::string& path, std::string& bytes, std::string& reason) override {
    bytes.clear();
    const std::wstring name = WideFromSjis(path);
    HANDLE file = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    // A writer holding the file for a moment is waited for, as at the replace.
    for (int attempt = 0; attempt < kTries; ++attempt) {
      file = CreateFileW(name.c_str(), GENERIC_READ,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (file != INVALID_HANDLE_VALUE) break;
      error = GetLastError();
      if (!Busy(error)) break;
      Sleep(kPause);
    }
    if (file == INVALID_HANDLE_VALUE) {
      if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return true;
      reason = SystemReason(error);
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
      reason = SystemReason(error);
      return false;
    }
    bytes.resize(got);
    return true;
  }

  bool Replace(const std::string& path, std::string_view bytes, std::string& reason) override {
    const std::wstring target = WideFromSjis(path);
    // A read-only file is the user's word that it must not change.
    const DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
      reason = SystemReason(ERROR_ACCESS_DENIED);
      return false;
    }
    const std::wstring fresh = target + L".new";
    HANDLE file = CreateFileW(fresh.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      reason = SystemReason(GetLastError());
      return false;
    }
    DWORD written = 0;
    DWORD error = ERROR_SUCCESS;
    if (!bytes.empty() &&
        !WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr))
      error = GetLastError();
    else if (written != bytes.size())
      error = ERROR_DISK_FULL;
    if (!CloseHandle(file) && error == ERROR_SUCCESS) error = GetLastError();
    bool ok = error == ERROR_SUCCESS;
    if (ok && !ReplaceWithRetries(fresh, target, error)) ok = false;
    if (!ok) {
      DeleteFileW(fresh.c_str());
      reason = SystemReason(error);
    }
    return ok;
  }
};

}  // namespace

BlockFileStore& EditorFileStore() {
  static WideFileStore store;
  return store;
}

}  // namespace mirt::editors
