// Adding imported entries to their day blocks, file by file.
#include "ical/import_files.h"

#include <map>
#include <utility>

#include "schedule/block_spans.h"
#include "schedule/editor_blocks.h"

namespace mirt::ical {

namespace {

struct Wanted {
  std::string text;
  std::size_t event, entry;
};

// The file's bytes with the texts added to the block of `number`; each wanted entry's
// outcome set.
std::string AddToBlock(std::string bytes, int number, const std::vector<Wanted>& wanted,
                       ImportWrite& result) {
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
  bool added = false;
  for (const Wanted& w : wanted) {
    EntryOutcome& outcome = result.outcomes[w.event][w.entry];
    bool there = false;
    for (const std::string& line : lines) there = there || line == w.text;
    if (there) {
      outcome = ENTRY_ALREADY_THERE;
      continue;
    }
    if (!block.empty() && block.back() != '\n') block += "\r\n";
    block += w.text;
    block += "\r\n";
    lines.push_back(w.text);
    outcome = ENTRY_ADDED;
    added = true;
  }
  if (!added) return bytes;
  return ReplaceSelection(bytes, spans, selection, block);
}

}  // namespace

ImportWrite WriteEntries(const PathSection& path, const std::vector<std::vector<PlannedEntry>>& plan,
                         FileStore& store, const UnderFileLock& underLock) {
  ImportWrite result;
  // Per file, per day block, the entries in the order of the events.
  std::map<std::string, std::map<int, std::vector<Wanted>>> files;
  for (std::size_t e = 0; e < plan.size(); ++e) {
    result.outcomes.emplace_back(plan[e].size(), ENTRY_NOT_WRITTEN);
    for (std::size_t i = 0; i < plan[e].size(); ++i) {
      const PlannedEntry& p = plan[e][i];
      const std::string name = FamilyFileName(path, p.family, p.year, p.month);
      files[name][p.number].push_back({p.text, e, i});
    }
  }
  for (const auto& file : files) {
    const std::string& name = file.first;  // named, not bound: the lambdas below take them
    const std::map<int, std::vector<Wanted>>& blocks = file.second;
    auto forget = [&] {
      for (const auto& [number, wanted] : blocks)
        for (const Wanted& w : wanted) result.outcomes[w.event][w.entry] = ENTRY_NOT_WRITTEN;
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
      for (const auto& [number, wanted] : blocks)
        changed = AddToBlock(std::move(changed), number, wanted, result);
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
