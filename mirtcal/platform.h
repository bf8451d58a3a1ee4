// What mirtcal needs from the platform: its own folder, folder checks, a stdout that takes UTF-8 bytes as
// they are, and the family's file lock with the refresh after a change.
#ifndef MIRTCAL_PLATFORM_H
#define MIRTCAL_PLATFORM_H

#include <functional>
#include <string>

#include "engine/base/file_store.h"

namespace mirtcal {

// The directory of the running executable, "" when it cannot be found.
std::string ProgramDirectory();

// Whether path names an existing folder.
bool IsDirectory(const std::string& path);

// Makes stdout binary and, on a console, UTF-8.
void PrepareUtf8Output();

// Where the family's files are read and replaced: the family's own store on Windows.
mirt::FileStore& FamilyFileStore();

// Runs `change` (a read, change and replace of a file of `folder`) while the family's file
// lock is held, waiting for it as the editors do; false, without running it, when another
// program keeps it. On Windows that is the family's mutex; on the host an advisory lock on
// the folder's lock file, which every mirtcal that changes the folder takes.
bool RunUnderFamilyFileLock(const std::string& folder, const std::function<void()>& change);

// Tells the running calendars and list windows that the family's files changed.
void TellFamilyFilesChanged();

}  // namespace mirtcal

#endif
