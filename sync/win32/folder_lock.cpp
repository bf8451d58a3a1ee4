// The folder's sync lock on Windows: a named mutex of the session, named by the folder's
// full long path in capitals (the system ignores case in paths). The calendar syncs on a
// worker thread, and a mutex is its thread's: it is taken and let go on the thread that
// runs the sync. A mutex left by a process that ended while holding it counts as taken:
// every sync leaves the files whole.
#include "sync/folder_lock.h"

#include <windows.h>

#include "engine/base/system_error.h"
#include "engine/base/utf8_text.h"
#include "engine/base/win32/ansi_path.h"
#include "family/win32/wide_text.h"

namespace mirt::sync {

namespace {

std::wstring FullPath(const std::string& folder) {
  const std::wstring given = WideFromAnsi(folder.empty() ? "." : folder);
  std::wstring full(MAX_PATH, L'\0');
  DWORD n = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  if (n >= full.size()) {
    full.resize(n);
    n = GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  }
  if (n == 0 || n >= full.size()) return given;
  full.resize(n);
  std::wstring longer(full.size() + MAX_PATH, L'\0');
  const DWORD m = GetLongPathNameW(full.c_str(), longer.data(), static_cast<DWORD>(longer.size()));
  if (m > 0 && m < longer.size()) full.assign(longer.data(), m);
  while (full.size() > 3 && (full.back() == L'\\' || full.back() == L'/')) full.pop_back();
  CharUpperBuffW(full.data(), static_cast<DWORD>(full.size()));
  return full;
}

}  // namespace

FolderSyncLock::FolderSyncLock(const std::string& folder, int waitMs) {
  const std::wstring name = WideFromUtf8(SyncLockName(Utf8FromWide(FullPath(folder))));
  HANDLE mutex = CreateMutexW(nullptr, FALSE, name.c_str());
  if (mutex == nullptr) {
    problem_ = "the sync lock cannot be made: " + Utf8FromSjis(SystemErrorWords(GetLastError()));
    return;
  }
  const DWORD result = WaitForSingleObject(mutex, static_cast<DWORD>(waitMs < 0 ? 0 : waitMs));
  held_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
  if (held_) {
    handle_ = reinterpret_cast<std::intptr_t>(mutex);
    return;
  }
  CloseHandle(mutex);
  busy_ = result == WAIT_TIMEOUT;
  problem_ = busy_ ? kSyncBusyProblem : "the sync lock cannot be taken: " + Utf8FromSjis(SystemErrorWords(GetLastError()));
}

FolderSyncLock::~FolderSyncLock() {
  if (handle_ == -1) return;
  HANDLE mutex = reinterpret_cast<HANDLE>(handle_);
  ReleaseMutex(mutex);
  CloseHandle(mutex);
}

}  // namespace mirt::sync
