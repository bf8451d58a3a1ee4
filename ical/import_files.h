// Writing planned entries into the schedule files: each file read again, its day blocks
// extended by the entries they do not hold yet, and replaced whole as the editors' save
// does, every other byte kept. An entry already on its day is not added again, so the same
// import twice changes nothing.
#ifndef MIRT_ICAL_IMPORT_FILES_H
#define MIRT_ICAL_IMPORT_FILES_H

#include <functional>
#include <string>
#include <vector>

#include "family/sections_layout.h"
#include "ical/import_plan.h"
#include "schedule/block_save.h"

namespace mirt::ical {

enum EntryOutcome { ENTRY_ADDED, ENTRY_ALREADY_THERE, ENTRY_NOT_WRITTEN };

// A line an earlier import wrote that is to go: from the block of `number` of `file`.
struct LineRemoval {
  std::string file;  // the whole path
  int number = 0;
  std::string text;
};

struct FileFailure {
  std::string path;
  std::string reason;
};

struct ImportWrite {
  // Per event, per planned entry, what became of it.
  std::vector<std::vector<EntryOutcome>> outcomes;
  // Per event, per removal: whether the line was found and taken out (false: it is no
  // longer there as written, edited or removed since, and nothing is taken out).
  std::vector<std::vector<bool>> removed;
  std::vector<FileFailure> failures;  // files that could not be read or replaced
};

// Runs one file's read, change and replace while the family's file lock is held; false
// when the lock could not be had (the file is then left as it is).
using UnderFileLock = std::function<bool(const std::function<void()>&)>;

ImportWrite WriteEntries(const PathSection& path, const std::vector<std::vector<PlannedEntry>>& plan,
                         FileStore& store, const UnderFileLock& underLock);
// The same, first taking out each event's removals (one line each) from their blocks.
ImportWrite WriteEntries(const PathSection& path, const std::vector<std::vector<PlannedEntry>>& plan,
                         const std::vector<std::vector<LineRemoval>>& removals, FileStore& store,
                         const UnderFileLock& underLock);

}  // namespace mirt::ical

#endif
