// The undo record, the recording and dry stores, and the undo itself.
#include "ical/import_undo.h"

#include <algorithm>

#include "engine/base/paths.h"
#include "family/slot_text.h"
#include "ical/import_ledger.h"
#include "schedule/block_spans.h"

namespace mirt::ical {

namespace {

// A record is this head followed by three parts for each file: path, bytes before, bytes after.
// The head is compared byte for byte, so a record that starts in any other way is not read.
constexpr std::string_view kRecordHead = "Mirt95 import undo 1\r\n";

// The length goes first, so a part may itself hold line ends: "abc" becomes "3", CR LF, "abc", CR
// LF, and an empty part "0" and two CR LF.
void AppendPart(std::string& out, std::string_view bytes) {
  out += std::to_string(bytes.size());
  out += "\r\n";
  out += bytes;
  out += "\r\n";
}

// A length line and that many bytes with CR LF after them; false when they are not there.
bool TakePart(std::string_view& bytes, std::string& part) {
  const std::size_t eol = bytes.find("\r\n");
  if (eol == std::string_view::npos || eol == 0 || eol > 12) return false;
  std::size_t length = 0;
  for (char c : bytes.substr(0, eol)) {
    if (c < '0' || c > '9') return false;
    length = length * 10 + static_cast<std::size_t>(c - '0');
  }
  bytes.remove_prefix(eol + 2);
  // The length comes from the file, so it is held against the bytes left before substr, which
  // throws for a start past the end.
  if (bytes.size() < length + 2 || bytes.substr(length, 2) != "\r\n") return false;
  part.assign(bytes.substr(0, length));
  bytes.remove_prefix(length + 2);
  return true;
}

// Each day block's entry lines by number.
std::map<int, std::vector<std::string>> BlockLines(std::string_view bytes) {
  std::map<int, std::vector<std::string>> out;
  const BlockSpans spans = SpanDayBlocks(bytes);
  for (const BlockSpan& span : spans.blocks) {
    // Blocks with the same number share one list, so a day split over several blocks is compared
    // as a whole.
    std::vector<std::string>& lines = out[span.day.number];
    for (std::string& line : BlockEntryLines(bytes, span)) lines.push_back(std::move(line));
  }
  return out;
}

// What `after` holds that `before` does not, line by line within each block.
std::vector<LineRemoval> AddedLines(const FileChange& change) {
  std::vector<LineRemoval> added;
  std::map<int, std::vector<std::string>> before = BlockLines(change.before);
  for (const auto& [number, lines] : BlockLines(change.after)) {
    // A block that `before` lacks gets an empty list here, and all its lines count as added.
    std::vector<std::string>& had = before[number];
    for (const std::string& line : lines) {
      auto it = std::find(had.begin(), had.end(), line);
      // Each match is used up, so repeated lines are counted: one "A" before and two after give
      // one added "A".
      if (it != had.end()) had.erase(it);
      else added.push_back({change.path, number, line});
    }
  }
  return added;
}

// The ledger now without the lines the import added to it.
std::string LedgerWithout(std::string_view now, const FileChange& change) {
  // Lines in both `before` and `after` cancel out, and the rest are taken from the present ledger.
  // With before a, after a b and now a b c, a c is left.
  std::vector<LedgerLine> lines = ReadLedger(now), before = ReadLedger(change.before);
  for (const LedgerLine& added : ReadLedger(change.after)) {
    auto had = std::find(before.begin(), before.end(), added);
    if (had != before.end()) {
      before.erase(had);
      continue;
    }
    auto it = std::find(lines.begin(), lines.end(), added);
    if (it != lines.end()) lines.erase(it);
  }
  return WriteLedger(lines);
}

// The changes of the record of the last import; false when there is none to read.
bool ReadLastImport(const PathSection& path, FileStore& store, std::vector<FileChange>& changes) {
  const std::string name = UndoFileName(path);
  std::string record, reason;
  return !name.empty() && store.Read(name, record, reason) && !record.empty() &&
         ReadUndoRecord(record, changes);
}

}  // namespace

std::string UndoFileName(const PathSection& path) {
  const std::string_view dir = SlotText(path.scheduleDir);
  return dir.empty() ? std::string() : JoinPath(dir, kUndoName);
}

std::string WriteUndoRecord(const std::vector<FileChange>& changes) {
  std::string out(kRecordHead);
  for (const FileChange& c : changes) {
    AppendPart(out, c.path);
    AppendPart(out, c.before);
    AppendPart(out, c.after);
  }
  return out;
}

// The head alone is a valid record of no changes. On false, `changes` may hold the files read
// ahead of the broken part.
bool ReadUndoRecord(std::string_view bytes, std::vector<FileChange>& changes) {
  changes.clear();
  if (bytes.substr(0, kRecordHead.size()) != kRecordHead) return false;
  bytes.remove_prefix(kRecordHead.size());
  while (!bytes.empty()) {
    FileChange c;
    if (!TakePart(bytes, c.path) || !TakePart(bytes, c.before) || !TakePart(bytes, c.after))
      return false;
    changes.push_back(std::move(c));
  }
  return true;
}

bool RecordingStore::Read(const std::string& path, std::string& bytes, std::string& reason) {
  if (!inner_.Read(path, bytes, reason)) return false;
  // emplace keeps the first bytes: a read after a replacement does not overwrite what the file
  // held at the start.
  firstRead_.emplace(path, bytes);
  return true;
}

bool RecordingStore::Replace(const std::string& path, std::string_view bytes, std::string& reason) {
  if (!inner_.Replace(path, bytes, reason)) return false;
  auto known = changes_.find(path);
  if (known == changes_.end()) {
    // `before` comes from an earlier Read through this store. A file without one gets "", which
    // the undo takes as a file the import created, so callers read before they replace.
    auto read = firstRead_.find(path);
    known = changes_.emplace(path, FileChange{path, read != firstRead_.end() ? read->second : "", ""})
                .first;
  }
  // Only `after` moves on with later writes: a file going from A to B to C is kept as A and C.
  known->second.after.assign(bytes);
  return true;
}

bool RecordingStore::Remove(const std::string& path, std::string& reason) {
  return inner_.Remove(path, reason);
}

// The changes come in path order; a file whose last bytes equal its first is left out.
std::vector<FileChange> RecordingStore::Changes() const {
  std::vector<FileChange> out;
  for (const auto& [path, change] : changes_)
    if (change.before != change.after) out.push_back(change);
  return out;
}

bool DryStore::Read(const std::string& path, std::string& bytes, std::string& reason) {
  auto kept = kept_.find(path);
  if (kept == kept_.end()) return inner_.Read(path, bytes, reason);
  bytes = kept->second;
  return true;
}

bool DryStore::Replace(const std::string& path, std::string_view bytes, std::string&) {
  kept_[path].assign(bytes);
  return true;
}

// The file stays in kept_ with no bytes, so a later Read gives "" and does not reach the file
// underneath.
bool DryStore::Remove(const std::string& path, std::string&) {
  kept_[path].clear();
  return true;
}

bool HasImportToUndo(const PathSection& path, FileStore& store) {
  std::vector<FileChange> changes;
  return ReadLastImport(path, store, changes);
}

// Each file is first handled under its own lock; the lines to take out of changed schedule files
// are gathered and removed together afterwards. After a failure the record stays, so the undo can
// be called again.
UndoSummary UndoLastImport(const PathSection& path, FileStore& store, const UnderFileLock& underLock) {
  UndoSummary summary;
  const std::string recordName = UndoFileName(path), ledgerName = LedgerFileName(path);
  std::string reason;
  std::vector<FileChange> changes;
  if (!ReadLastImport(path, store, changes)) return summary;
  summary.found = true;
  const std::string_view dir = SlotText(path.scheduleDir);
  // The import strips the folder from names inside it. It is put back here, also because c.path is
  // compared with the full ledgerName below.
  for (FileChange& c : changes)
    if (c.path.find_first_of("\\/") == std::string::npos) c.path = JoinPath(dir, c.path);
  // WriteEntries takes one list per event; the whole undo passes as a single event with an empty
  // plan.
  std::vector<std::vector<LineRemoval>> removals(1);
  for (const FileChange& c : changes) {
    bool done = false;
    std::string why;
    const bool locked = underLock([&] {
      // Reading inside the lock keeps the comparison and the write that follows it together. A
      // file that cannot be read leaves `done` false and ends among the failures.
      std::string now;
      if (!store.Read(c.path, now, why)) return;
      if (now == c.after) {
        // Empty bytes before mean the import created the file, so it is removed rather than left
        // empty.
        done = c.before.empty() ? store.Remove(c.path, why) : store.Replace(c.path, c.before, why);
        if (done) ++summary.restored;
      } else if (c.path == ledgerName) {
        done = store.Replace(c.path, LedgerWithout(now, c), why);
        if (done) ++summary.trimmed;
      } else {
        // Nothing is written here: WriteEntries is given underLock itself and runs once this
        // callback has ended.
        done = true;
        const std::vector<LineRemoval> added = AddedLines(c);
        removals[0].insert(removals[0].end(), added.begin(), added.end());
        if (!added.empty()) ++summary.trimmed;
      }
    });
    if (!locked) why = "another program of the family is writing its files";
    if (!locked || !done) summary.failures.push_back({c.path, why});
  }
  if (!removals[0].empty()) {
    ImportWrite written = WriteEntries(path, {{}}, removals, store, underLock);
    for (bool out : written.removed[0]) summary.linesOut += out ? 1 : 0;
    for (FileFailure& f : written.failures) summary.failures.push_back(std::move(f));
  }
  // Once undone, the record is gone: the same import is not undone twice.
  if (summary.failures.empty()) underLock([&] { store.Remove(recordName, reason); });
  return summary;
}

}  // namespace mirt::ical
