// What mirtcal needs from the platform: its arguments in UTF-8, paths as the file functions
// take them, its own folder, folder checks, a stdout that takes UTF-8 bytes as they are,
// and the family's file store and lock with the refresh after a change.
#ifndef MIRTCAL_PLATFORM_H
#define MIRTCAL_PLATFORM_H

#include <functional>
#include <string>
#include <vector>

#include "engine/base/file_store.h"

namespace mirtcal {

// The program's arguments after its name, in UTF-8 (on Windows from the wide command line,
// so that names the ANSI code page cannot write arrive whole).
std::vector<std::string> ProgramArguments(int argc, char** argv);

// The path an argument names (UTF-8) as the file functions and the sections take it: the
// same on the host; on Windows in the ANSI code page, the long form or else the short one
// (for a file to write that may not exist yet, its folder's short form and its name).
// False when it cannot be written so. (On Windows an argument that is no UTF-8 is taken
// in the ANSI code page, as a narrow command line would give it.)
bool NativePath(const std::string& argument, bool forWriting, std::string& native);

// A native path (as the sections hold it) in UTF-8, for output.
std::string Utf8FromNativePath(const std::string& native);

// The whole file an argument (UTF-8) names; false when it cannot be read.
bool ReadArgumentFile(const std::string& argument, std::string& bytes);

// The directory of the running executable, native, "" when it cannot be found.
std::string ProgramDirectory();

// Whether the path an argument (UTF-8) names is an existing folder.
bool IsDirectory(const std::string& argument);

// Makes stdout binary and, on a console, UTF-8.
void PrepareUtf8Output();

// Where the family's files are read and replaced: the family's own store on Windows.
mirt::FileStore& FamilyFileStore();

// Runs `change` (a read, change and replace of a file of `folder`) while the family's file
// lock is held, waiting for it as the editors do; false, without running it, when another
// program keeps it. On Windows that is the family's mutex; on the host an advisory lock
// (flock) on the folder itself, which every mirtcal that changes the folder takes.
bool RunUnderFamilyFileLock(const std::string& folder, const std::function<void()>& change);

// Tells the running calendars and list windows that the family's files changed.
void TellFamilyFilesChanged();

}  // namespace mirtcal

#endif
