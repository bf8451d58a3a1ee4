// Replacing a file by a newly written one in one step, so that a failure leaves the old
// file as it was. Each platform provides its own implementation.
#ifndef MIRT_ENGINE_BASE_FILE_REPLACE_H
#define MIRT_ENGINE_BASE_FILE_REPLACE_H

#include <string_view>

namespace mirt {

// Moves newFile over target, replacing target when it exists. Returns false (both files
// left alone) when the system refuses.
bool ReplaceFileWithNew(const char* newFile, const char* target);

// Writes `bytes` as the whole content of target: into target + ".new", which then replaces
// target (on Windows retried for up to half a second while a reader has target open).
// Returns 0, or the system's error code of the step that failed (GetLastError on Windows,
// errno elsewhere); target is then as it was and no new file is left behind.
unsigned long WriteFileReplacing(const char* target, std::string_view bytes);

// Removes the file: 0 (also when it is not there), or the system's error code.
unsigned long RemoveFile(const char* target);

}  // namespace mirt

#endif
