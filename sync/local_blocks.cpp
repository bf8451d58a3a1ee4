// Reading and rewriting the day blocks a sync touches.
#include "sync/local_blocks.h"

#include "schedule/block_spans.h"
#include "schedule/editor_blocks.h"
#include "schedule/file_names.h"

namespace mirt::sync {

// Caches schedule files by name and their day blocks by key, so edits to one day gather in one
// place until Write puts them on disk. BlockFor rests on FileFor: a file is read at the first use
// of one of its keys, and a block is parsed at the first use of its own key. Set, Remove and Add
// change just the cached block and its changed flag, which Changed and Write look at. KeyOf brings
// planned entries to the same key when they belong to the same block.
BlockKey KeyOf(const ical::PlannedEntry& entry) {
  BlockKey key{entry.family, entry.year, entry.month, entry.number};
  if (!FamilyFileChangesWithMonth(entry.family)) key.year = key.month = 0;
  // The month stays in the key but the year goes, so yearly entries planned for 3 May 2024 and 3
  // May 2025 share one block.
  if (entry.family == FAMILY_YEARLY || entry.family == FAMILY_BIRTHDAY) key.year = 0;
  return key;
}

std::string LocalBlocks::FileOf(const BlockKey& key) const {
  return FamilyFileName(path_, key.family, key.year, key.month);
}

// The loaded flag is set before the read, so a failed read is not tried again and its problem
// stays for later callers.
LocalBlocks::File& LocalBlocks::FileFor(const BlockKey& key) {
  const std::string name = FileOf(key);
  File& file = files_[name];
  if (!file.loaded) {
    file.loaded = true;
    if (name.empty()) file.problem = "the file name does not fit";
    else file.readable = store_.Read(name, file.bytes, file.problem);
    if (!file.readable && !name.empty()) file.problem = "'" + name + "' cannot be read: " + file.problem;
  }
  return file;
}

// The pointer stays good while other blocks are added, because std::map does not move its nodes.
LocalBlocks::Block* LocalBlocks::BlockFor(const BlockKey& key) {
  File& file = FileFor(key);
  if (!file.readable) return nullptr;
  auto found = file.blocks.find(key);
  if (found != file.blocks.end()) return &found->second;
  Block block;
  const BlockSpans spans = SpanDayBlocks(file.bytes);
  const BlockSelection selection = SelectScheduleBlock(spans, key.number);
  // A day without a block starts with no lines: Set and Remove then find no index to act on, but
  // Add still works.
  if (!selection.blocks.empty()) block.read = BlockEntryLines(file.bytes, spans.blocks[selection.blocks[0]]);
  block.now.assign(block.read.begin(), block.read.end());
  return &file.blocks.emplace(key, std::move(block)).first->second;
}

const std::vector<std::string>* LocalBlocks::Lines(const BlockKey& key, std::string& problem) {
  Block* block = BlockFor(key);
  if (block == nullptr) {
    problem = FileFor(key).problem;
    return nullptr;
  }
  return &block->read;
}

void LocalBlocks::Set(const BlockKey& key, std::size_t index, std::string text) {
  Block* block = BlockFor(key);
  if (block == nullptr || index >= block->now.size()) return;
  block->now[index] = std::move(text);
  block->changed = true;
}

void LocalBlocks::Remove(const BlockKey& key, std::size_t index) {
  Block* block = BlockFor(key);
  if (block == nullptr || index >= block->now.size()) return;
  // The slot is emptied, not erased, so the indexes of the later lines still fit the block as
  // read.
  block->now[index].reset();
  block->changed = true;
}

void LocalBlocks::Add(const BlockKey& key, std::string text) {
  Block* block = BlockFor(key);
  if (block == nullptr) return;
  block->added.push_back(std::move(text));
  block->changed = true;
}

bool LocalBlocks::Changed() const {
  for (const auto& [name, file] : files_)
    for (const auto& [key, block] : file.blocks)
      if (block.changed) return true;
  return false;
}

std::vector<std::string> LocalBlocks::LinesNow(const BlockKey& key) {
  std::vector<std::string> lines;
  Block* block = BlockFor(key);
  if (block == nullptr) return lines;
  // With A, B, C read, B removed and D added, the result is A, C, D.
  for (const auto& line : block->now)
    if (line) lines.push_back(*line);
  lines.insert(lines.end(), block->added.begin(), block->added.end());
  return lines;
}

std::vector<ical::FileFailure> LocalBlocks::Write(const ical::UnderFileLock& underLock) {
  std::vector<ical::FileFailure> failures;
  for (auto& entry : files_) {
    const std::string& name = entry.first;  // named, not bound: the lambda below takes them
    File& file = entry.second;
    bool changed = false;
    for (const auto& [key, block] : file.blocks) changed = changed || block.changed;
    if (!changed) continue;
    std::string reason;
    bool done = false;
    const bool locked = underLock([&] {
      std::string bytes;
      if (!store_.Read(name, bytes, reason)) return;
      // The edits count lines in the bytes read earlier, so on other bytes they could hit the
      // wrong lines.
      if (bytes != file.bytes) {
        reason = "another program changed it during the sync";
        return;
      }
      for (const auto& [key, block] : file.blocks) {
        if (!block.changed) continue;
        const std::vector<std::string> lines = LinesNow(key);
        // The spans are taken anew for each block, since the replacement before may have shifted
        // the bytes behind it.
        const BlockSpans spans = SpanDayBlocks(bytes);
        const BlockSelection selection = SelectScheduleBlock(spans, key.number);
        const std::string text =
            ScheduleBlockText(SelectedDayLine(bytes, spans, selection, key.number), lines);
        bytes = ReplaceSelection(bytes, spans, selection, text);
      }
      // Edits that end in the same bytes count as done without a write.
      done = bytes == file.bytes || store_.Replace(name, bytes, reason);
    });
    if (!locked) reason = "another program of the family is writing its files";
    if (!locked || !done) failures.push_back({name, reason});
  }
  return failures;
}

}  // namespace mirt::sync
