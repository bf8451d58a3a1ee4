// The program's own path as the family's file functions and the shared sections hold it:
// in the system's ANSI code page, long or short (engine/base/win32/ansi_path.h).
#ifndef MIRT_FAMILY_WIN32_ANSI_PATH_H
#define MIRT_FAMILY_WIN32_ANSI_PATH_H

#include <windows.h>

#include <string>

#include "engine/base/win32/ansi_path.h"  // AnsiPathOf and the rest, for the callers

namespace mirt {

// The running program's file (module null) or a module's, so. A path the system cannot
// give at all (longer than it takes) comes back usable and far too long for a path slot,
// so the sections refuse it as too long.
AnsiPath ModulePathInAnsi(HMODULE module = nullptr);

// The folder of a file path: up to its last backslash.
std::wstring FolderOf(const std::wstring& file);

}  // namespace mirt

#endif
