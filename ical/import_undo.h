// Undoing the last import, and trying one without writing. Every file an import replaces
// (the schedule files and its ledger) is kept with its bytes before and after in
// "MirtImport.und" beside the ledger. The undo puts back the bytes before into every file
// that still holds what the import left; a file changed since keeps its changes and loses
// exactly the lines the import added.
#ifndef MIRT_ICAL_IMPORT_UNDO_H
#define MIRT_ICAL_IMPORT_UNDO_H

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/file_store.h"
#include "family/sections_layout.h"
#include "ical/import_files.h"

namespace mirt::ical {

inline constexpr char kUndoName[] = "MirtImport.und";

struct FileChange {
  std::string path;  // in the record: the name within the schedule folder
  std::string before, after;  // before "" : the file was not there
  bool operator==(const FileChange&) const = default;
};

// Where the undo record of a schedule folder lies ("" when the name does not fit).
std::string UndoFileName(const PathSection& path);

std::string WriteUndoRecord(const std::vector<FileChange>& changes);
// False when the bytes are no undo record.
bool ReadUndoRecord(std::string_view bytes, std::vector<FileChange>& changes);

// A store over another that keeps, for each file it replaces, the bytes it read first
// and the bytes it wrote last.
class RecordingStore : public FileStore {
 public:
  explicit RecordingStore(FileStore& inner) : inner_(inner) {}
  bool Read(const std::string& path, std::string& bytes, std::string& reason) override;
  bool Replace(const std::string& path, std::string_view bytes, std::string& reason) override;
  bool Remove(const std::string& path, std::string& reason) override;
  std::vector<FileChange> Changes() const;

 private:
  FileStore& inner_;
  std::map<std::string, std::string> firstRead_;
  std::map<std::string, FileChange> changes_;
};

// A store that reads through another and keeps what would be written in memory: an import
// through it writes nothing.
class DryStore : public FileStore {
 public:
  explicit DryStore(FileStore& inner) : inner_(inner) {}
  bool Read(const std::string& path, std::string& bytes, std::string& reason) override;
  bool Replace(const std::string& path, std::string_view bytes, std::string& reason) override;
  bool Remove(const std::string& path, std::string& reason) override;
  std::size_t FilesChanged() const { return kept_.size(); }

 private:
  FileStore& inner_;
  std::map<std::string, std::string> kept_;
};

struct UndoSummary {
  bool found = false;   // there was an import to undo
  int restored = 0;     // files back to their bytes before the import
  int trimmed = 0;      // files changed since: only the import's lines taken out
  int linesOut = 0;     // those lines
  std::vector<FileFailure> failures;
};

// Whether the schedule folder holds a record of an import to undo.
bool HasImportToUndo(const PathSection& path, FileStore& store);

UndoSummary UndoLastImport(const PathSection& path, FileStore& store, const UnderFileLock& underLock);

}  // namespace mirt::ical

#endif
