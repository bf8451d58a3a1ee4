// The family's named mutexes, taken by every program of the family: one around each
// read-modify-write of the family's shared data files, one that marks the one list window
// of the desktop.
#ifndef MIRT_FAMILY_WIN32_FAMILY_MUTEX_H
#define MIRT_FAMILY_WIN32_FAMILY_MUTEX_H

#include <windows.h>

#include <functional>

namespace mirt {

// Held while a program reads a data file of the family (a DOff file, a schedule or
// birthday file), changes it and writes it back, so that no other program's change made
// in between is lost.
inline constexpr char kFamilyFileMutex[] = "MirtFileMutex";
// Owned by the list thread from before its window exists until after it is destroyed:
// whoever owns it has the desktop's one list window.
inline constexpr char kListWindowMutex[] = "MirtListMutex";

// How long a file change waits for another program's to end before it gives up.
inline constexpr DWORD kFamilyFileWait = 2000;

// Takes a named mutex for a scope, waiting up to a time-out. A mutex left by a program that
// ended while holding it counts as taken: each holder leaves the files whole (they are
// replaced, never rewritten in place).
class NamedMutexLock {
 public:
  NamedMutexLock(const char* name, DWORD timeout);
  ~NamedMutexLock();
  NamedMutexLock(const NamedMutexLock&) = delete;
  NamedMutexLock& operator=(const NamedMutexLock&) = delete;
  bool Held() const { return held_; }

 private:
  HANDLE mutex_ = nullptr;
  bool held_ = false;
};

// Runs `change` (a read, change and replace of a family file) while the family's file
// mutex is held, waiting kFamilyFileWait for it as every program of the family does; false,
// without running it, when another program keeps it longer.
bool RunUnderFamilyFileLock(const std::function<void()>& change);

// A role one calendar of the family holds at a time (the reminding one, the syncing one):
// the named mutex `name`, taken without waiting, made at the first call. True while
// `held`; a holder that ended leaves the role to the next caller (an abandoned mutex counts
// as taken).
bool TakeFamilyRole(const wchar_t* name, HANDLE& mutex, bool& held);

}  // namespace mirt

#endif
