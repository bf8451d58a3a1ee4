// The save of an editor's blocks.
#include "schedule/block_save.h"

#include "schedule/block_lines.h"

namespace mirt {

// The selection is cut from the same bytes that were spanned, since spans are offsets into them.
// An editor keeps `selected` as the `loaded` of its later BlockSaveRequest, so both calls need the
// same selection rule. When the read fails, `selected` is left untouched.
bool LoadSelectedBytes(FileStore& store, const std::string& path,
                       const std::function<BlockSelection(const BlockSpans&)>& select,
                       std::string& fileBytes, std::string& selected, std::string& reason) {
  if (!store.Read(path, fileBytes, reason)) return false;
  const BlockSpans spans = SpanDayBlocks(fileBytes);
  selected = SelectedBytes(fileBytes, spans, select(spans));
  return true;
}

BlockSaveOutcome SaveBlocks(FileStore& store, const BlockSaveRequest& request) {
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
  // Only the selected bytes are compared, so a change to another block is no conflict and
  // survives, the replacement being made in the bytes just read.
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
  // The old spans are offsets into `bytes` and no longer fit once the text changes length, so the
  // written bytes are spanned and selected afresh. The caller can use the result as `loaded` for
  // its next save.
  const BlockSpans after = SpanDayBlocks(written);
  outcome.current = SelectedBytes(written, after, request.select(after));
  return outcome;
}

}  // namespace mirt
