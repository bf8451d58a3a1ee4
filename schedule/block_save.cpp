// The save of an editor's blocks, and the portable file store.
#include "schedule/block_save.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/base/file_replace.h"
#include "schedule/block_lines.h"

namespace mirt {
namespace {

class CFileStore : public BlockFileStore {
 public:
  bool Read(const std::string& path, std::string& bytes, std::string& reason) override {
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) {
      if (errno == ENOENT) return true;
      reason = std::strerror(errno);
      return false;
    }
    char buffer[64 * 1024];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) reason = "read error";
    return !failed;
  }

  bool Replace(const std::string& path, std::string_view bytes, std::string& reason) override {
    const unsigned long error = WriteFileReplacing(path.c_str(), bytes);
    if (error != 0) reason = FileErrorWords(error);
    return error == 0;
  }
};

}  // namespace

BlockFileStore& FileBlockStore() {
  static CFileStore store;
  return store;
}

bool LoadSelectedBytes(BlockFileStore& store, const std::string& path,
                       const std::function<BlockSelection(const BlockSpans&)>& select,
                       std::string& fileBytes, std::string& selected, std::string& reason) {
  if (!store.Read(path, fileBytes, reason)) return false;
  const BlockSpans spans = SpanDayBlocks(fileBytes);
  selected = SelectedBytes(fileBytes, spans, select(spans));
  return true;
}

BlockSaveOutcome SaveBlocks(BlockFileStore& store, const BlockSaveRequest& request) {
  BlockSaveOutcome outcome;
  if (request.path.empty()) {  // the directory and name did not fit a file name
    outcome.result = SAVE_WRITE_FAILED;
    outcome.reason = "no file name";
    return outcome;
  }
  std::string bytes;
  if (!store.Read(request.path, bytes, outcome.reason)) {
    outcome.result = SAVE_READ_FAILED;
    return outcome;
  }
  const BlockSpans spans = SpanDayBlocks(bytes);
  const BlockSelection selection = request.select(spans);
  const std::string now = SelectedBytes(bytes, spans, selection);
  if (now != request.loaded && !request.overwrite) {
    outcome.result = SAVE_CONFLICT;
    outcome.current = std::move(bytes);
    return outcome;
  }
  const std::string text = request.text(bytes, spans, selection);
  const std::string written = ReplaceSelection(bytes, spans, selection, text, FileLineEnd(bytes));
  // Nothing to change: an empty block where there was none, or the same text again.
  if (written != bytes && !store.Replace(request.path, written, outcome.reason)) {
    outcome.result = SAVE_WRITE_FAILED;
    return outcome;
  }
  const BlockSpans after = SpanDayBlocks(written);
  outcome.current = SelectedBytes(written, after, request.select(after));
  return outcome;
}

}  // namespace mirt
