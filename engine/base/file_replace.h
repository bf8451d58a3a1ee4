// Replacing a file by a newly written one in one step, so that a failure leaves the old
// file as it was. Each platform provides its own implementation.
#ifndef MIRT_ENGINE_BASE_FILE_REPLACE_H
#define MIRT_ENGINE_BASE_FILE_REPLACE_H

#include <string>
#include <string_view>

namespace mirt {

// Moves newFile over target, replacing target when it exists. Returns false (both files
// left alone) when the system refuses.
bool ReplaceFileWithNew(const char* newFile, const char* target);

// Writes `bytes` as the whole content of target: into a temporary of its own beside target
// (replace_names.h), flushed to the disk, which then replaces target (on Windows retried for
// up to half a second while a reader has target open). A read-only target is the user's
// word that it must not change: it is refused as access denied and nothing is written.
// Temporaries of target that stopped writers left behind are removed first.
// Returns 0, or the system's error code of the step that failed (GetLastError on Windows,
// errno elsewhere); target is then as it was and no new file is left behind.
unsigned long WriteFileReplacing(const char* target, std::string_view bytes);

// Removes from folder the temporaries that replacing writes left when they were stopped
// (killed, or the machine went down): those of the file named `target` (a name without its
// folder), or of every file when target is empty. A temporary whose writer still runs, and
// every file that is not such a temporary, stays. Returns how many were removed.
int RemoveStaleTemporaries(const std::string& folder, std::string_view target = {});

// While one lives on its thread, the replacing writes of that thread leave the flush of
// their folders' entries to its end, once per folder (where a platform flushes folders):
// each file's bytes still reach the disk before it replaces its target. For a run of
// writes that together make one change (an import), not for a write that must stand alone.
class FolderFlushBatch {
 public:
  FolderFlushBatch();
  ~FolderFlushBatch();
  FolderFlushBatch(const FolderFlushBatch&) = delete;
  FolderFlushBatch& operator=(const FolderFlushBatch&) = delete;
};

// Removes the file: 0 (also when it is not there), or the system's error code.
unsigned long RemoveFile(const char* target);

}  // namespace mirt

#endif
