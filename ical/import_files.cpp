// Adding imported entries to their day blocks, file by file.
#include "ical/import_files.h"

#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

#include "schedule/block_spans.h"
#include "schedule/editor_blocks.h"
#include "schedule/entry_time.h"

namespace mirt::ical {

namespace {

// Merges planned entries into the schedule files, handling each file once. WriteEntries groups the
// plan by file name and block number into Wanted items, whose two indices lead back to the
// matching cell of the outcomes. AddToBlock is then run for each block in turn, taking the bytes
// the previous one returned, and the file is replaced once at the end. Outcomes are set before
// that replacement, so a failure has to set them back.
struct Wanted {
  std::string text;
  std::size_t event, entry;
};

// What one day block is to gain and lose.
struct BlockEdit {
  std::vector<Wanted> add, remove;
};

// Takes the first entry line of the block's bytes that reads `text` out, line end and all
// (its day line is never one); false when there is none.
bool TakeLineOut(std::string& block, const std::string& text) {
  std::size_t at = block.find('\n');
  while (at != std::string::npos && at + 1 <= block.size()) {
    const std::size_t begin = at + 1;
    const std::size_t next = block.find('\n', begin);
    const std::size_t end = next == std::string::npos ? block.size() : next + 1;
    std::string_view line(block.data() + begin, end - begin);
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line == text && end > begin) {
      block.erase(begin, end - begin);
      return true;
    }
    at = next;
  }
  return false;
}

// Where a new entry line goes in the block's bytes: all-day lines before the first timed
// line, timed lines before the first timed line that starts later; otherwise at the end
// (npos). The lines already there keep their order.
std::size_t InsertionPoint(const std::string& block, const std::string& text) {
  const std::optional<EntryTime> time = ReadEntryTime(text);
  std::size_t at = block.find('\n');
  while (at != std::string::npos && at + 1 < block.size()) {
    const std::size_t begin = at + 1;
    const std::size_t next = block.find('\n', begin);
    const std::string_view line(block.data() + begin,
                                (next == std::string::npos ? block.size() : next) - begin);
    const std::optional<EntryTime> there = ReadEntryTime(line);
    if (there && (!time || there->start > time->start)) return begin;
    at = next;
  }
  return std::string::npos;
}

// The file's bytes with the removals taken out of the block of `number` and the texts
// added to it; each wanted entry's outcome and each removal's set.
std::string EditBlock(std::string bytes, int number, const BlockEdit& edit, ImportWrite& result) {
  const std::vector<Wanted>& wanted = edit.add;
  const BlockSpans spans = SpanDayBlocks(bytes);
  const BlockSelection selection = SelectScheduleBlock(spans, number);
  std::vector<std::string> lines;
  std::string block;
  if (!selection.blocks.empty()) {
    lines = BlockEntryLines(bytes, spans.blocks[selection.blocks[0]]);
    block = SelectedBytes(bytes, spans, selection);
  } else {
    block = NewScheduleDayLine(number) + "\r\n";
  }
  bool changed = false;
  for (const Wanted& w : edit.remove) {
    const bool out = TakeLineOut(block, w.text);
    result.removed[w.event][w.entry] = out;
    if (!out) continue;
    changed = true;
    for (auto it = lines.begin(); it != lines.end(); ++it) {
      if (*it != w.text) continue;
      lines.erase(it);
      break;
    }
  }
  for (const Wanted& w : wanted) {
    EntryOutcome& outcome = result.outcomes[w.event][w.entry];
    bool there = false;
    for (const std::string& line : lines) there = there || line == w.text;
    if (there) {
      outcome = ENTRY_ALREADY_THERE;
      continue;
    }
    const std::size_t insertAt = InsertionPoint(block, w.text);
    if (insertAt != std::string::npos) {
      block.insert(insertAt, w.text + "\r\n");
    } else {
      if (!block.empty() && block.back() != '\n') block += "\r\n";
      block += w.text;
      block += "\r\n";
    }
    lines.push_back(w.text);
    outcome = ENTRY_ADDED;
    changed = true;
  }
  if (!changed) return bytes;
  // A day whose last entry an update took out goes with it.
  if (lines.empty()) block.clear();
  return ReplaceSelection(bytes, spans, selection, block);
}

}  // namespace

ImportWrite WriteEntries(const PathSection& path, const std::vector<std::vector<PlannedEntry>>& plan,
                         FileStore& store, const UnderFileLock& underLock) {
  return WriteEntries(path, plan, std::vector<std::vector<LineRemoval>>(plan.size()), store,
                      underLock);
}

ImportWrite WriteEntries(const PathSection& path, const std::vector<std::vector<PlannedEntry>>& plan,
                         const std::vector<std::vector<LineRemoval>>& removals, FileStore& store,
                         const UnderFileLock& underLock) {
  ImportWrite result;
  // Per file, per day block, the entries in the order of the events.
  std::map<std::string, std::map<int, BlockEdit>> files;
  std::map<std::tuple<int, int, int>, std::map<int, BlockEdit>*> byMonth;  // each name once
  for (std::size_t e = 0; e < plan.size(); ++e) {
    result.outcomes.emplace_back(plan[e].size(), ENTRY_NOT_WRITTEN);
    for (std::size_t i = 0; i < plan[e].size(); ++i) {
      const PlannedEntry& p = plan[e][i];
      std::map<int, BlockEdit>*& blocks = byMonth[{p.family, p.year, p.month}];
      if (blocks == nullptr) blocks = &files[FamilyFileName(path, p.family, p.year, p.month)];
      (*blocks)[p.number].add.push_back({p.text, e, i});
    }
  }
  for (std::size_t e = 0; e < removals.size(); ++e) {
    result.removed.emplace_back(removals[e].size(), false);
    for (std::size_t i = 0; i < removals[e].size(); ++i) {
      const LineRemoval& r = removals[e][i];
      files[r.file][r.number].remove.push_back({r.text, e, i});
    }
  }
  for (const auto& file : files) {
    const std::string& name = file.first;  // named, not bound: the lambdas below take them
    const std::map<int, BlockEdit>& blocks = file.second;
    auto forget = [&] {
      for (const auto& [number, edit] : blocks) {
        for (const Wanted& w : edit.add) result.outcomes[w.event][w.entry] = ENTRY_NOT_WRITTEN;
        for (const Wanted& w : edit.remove) result.removed[w.event][w.entry] = false;
      }
    };
    if (name.empty()) {
      result.failures.push_back({name, "the file name does not fit"});
      forget();
      continue;
    }
    std::string reason;
    bool done = false;
    const bool locked = underLock([&] {
      std::string bytes;
      if (!store.Read(name, bytes, reason)) return;
      std::string changed = bytes;
      for (const auto& [number, edit] : blocks)
        changed = EditBlock(std::move(changed), number, edit, result);
      done = changed == bytes || store.Replace(name, changed, reason);
    });
    if (!locked) reason = "another program of the family is writing its files";
    if (!locked || !done) {
      result.failures.push_back({name, reason});
      forget();
    }
  }
  return result;
}

}  // namespace mirt::ical
