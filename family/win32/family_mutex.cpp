// Scoped ownership of the family's named mutexes.
#include "family/win32/family_mutex.h"

namespace mirt {

// Takes named mutexes shared between processes, either for one scope or, for a role, until the
// caller lets go of the handle it keeps.
NamedMutexLock::NamedMutexLock(const char* name, DWORD timeout) {
  mutex_ = CreateMutexA(nullptr, FALSE, name);
  if (mutex_ == nullptr) return;
  const DWORD result = WaitForSingleObject(mutex_, timeout);
  held_ = result == WAIT_OBJECT_0 || result == WAIT_ABANDONED;
}

NamedMutexLock::~NamedMutexLock() {
  // Only an owner may release, so a wait that timed out skips this and just closes the handle.
  if (held_) ReleaseMutex(mutex_);
  if (mutex_ != nullptr) CloseHandle(mutex_);
}

bool RunUnderFamilyFileLock(const std::function<void()>& change) {
  NamedMutexLock lock(kFamilyFileMutex, kFamilyFileWait);
  if (!lock.Held()) return false;
  change();
  return true;
}

bool TakeFamilyRole(const wchar_t* name, HANDLE& mutex, bool& held) {
  // The owning thread could take the mutex again, and each take would need its own release.
  if (held) return true;
  if (mutex == nullptr) mutex = CreateMutexW(nullptr, FALSE, name);
  if (mutex == nullptr) return false;
  const DWORD got = WaitForSingleObject(mutex, 0);
  held = got == WAIT_OBJECT_0 || got == WAIT_ABANDONED;
  return held;
}

}  // namespace mirt
