// The day blocks of the schedule files a sync reads and changes: each file read once, its
// blocks' lines as the readers show them, line edits gathered, and the changed files
// written at the end, each under the family's file lock, read again there and replaced
// whole only when no other program changed it meanwhile.
#ifndef MIRT_SYNC_LOCAL_BLOCKS_H
#define MIRT_SYNC_LOCAL_BLOCKS_H

#include <compare>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "family/sections_layout.h"
#include "ical/import_files.h"
#include "ical/import_plan.h"
#include "engine/base/file_store.h"

namespace mirt::sync {

struct BlockKey {
  ScheduleFamily family = FAMILY_ONE_OFF;
  int year = 0, month = 0, number = 0;
  auto operator<=>(const BlockKey&) const = default;
};

BlockKey KeyOf(const ical::PlannedEntry& entry);

class LocalBlocks {
 public:
  LocalBlocks(const PathSection& path, FileStore& store) : path_(path), store_(store) {}

  // The block's lines as read (edits aside); null with a problem when its file cannot be
  // read.
  const std::vector<std::string>* Lines(const BlockKey& key, std::string& problem);
  std::string FileOf(const BlockKey& key) const;

  // Edits by the index of a line as read; an added line goes after the block's others.
  void Set(const BlockKey& key, std::size_t index, std::string text);
  void Remove(const BlockKey& key, std::size_t index);
  void Add(const BlockKey& key, std::string text);

  bool Changed() const;
  // The block's lines with the edits, as Write writes them.
  std::vector<std::string> LinesNow(const BlockKey& key);
  // Writes every changed file; the files that could not be written.
  std::vector<ical::FileFailure> Write(const ical::UnderFileLock& underLock);

 private:
  struct Block {
    std::vector<std::string> read;
    std::vector<std::optional<std::string>> now;  // per line as read; none when removed
    std::vector<std::string> added;
    bool changed = false;
  };
  struct File {
    bool loaded = false, readable = false;
    std::string bytes, problem;
    std::map<BlockKey, Block> blocks;
  };
  File& FileFor(const BlockKey& key);
  Block* BlockFor(const BlockKey& key);

  const PathSection& path_;
  FileStore& store_;
  std::map<std::string, File> files_;
};

}  // namespace mirt::sync

#endif
