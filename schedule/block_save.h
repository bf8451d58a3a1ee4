// Saving an editor's blocks: the file is read again, only the editor's blocks are replaced
// and the result is written as a new file that replaces the old one. A change that another
// program made to the same blocks since they were loaded is found and not overwritten
// unless the caller says so.
#ifndef MIRT_SCHEDULE_BLOCK_SAVE_H
#define MIRT_SCHEDULE_BLOCK_SAVE_H

#include <functional>
#include <string>
#include <string_view>

#include "engine/base/file_store.h"
#include "schedule/block_spans.h"

namespace mirt {

struct BlockSaveRequest {
  std::string path;
  // The editor's blocks in the file's current bytes.
  std::function<BlockSelection(const BlockSpans&)> select;
  // The text that replaces them ("" removes them), given the current bytes.
  std::function<std::string(std::string_view, const BlockSpans&, const BlockSelection&)> text;
  std::string loaded;       // the selected bytes when the editor loaded or last saved them
  bool overwrite = false;   // replace even when they changed meanwhile
};

enum BlockSaveResult { SAVE_DONE, SAVE_CONFLICT, SAVE_READ_FAILED, SAVE_WRITE_FAILED };

struct BlockSaveOutcome {
  BlockSaveResult result = SAVE_DONE;
  std::string reason;   // the system's words for a failure
  // SAVE_DONE: the selected bytes now on disk; SAVE_CONFLICT: the file's current bytes.
  std::string current;
};

BlockSaveOutcome SaveBlocks(FileStore& store, const BlockSaveRequest& request);

// The selected bytes of a file as it is now (for loading): false when it cannot be read.
bool LoadSelectedBytes(FileStore& store, const std::string& path,
                       const std::function<BlockSelection(const BlockSpans&)>& select,
                       std::string& fileBytes, std::string& selected, std::string& reason);

}  // namespace mirt

#endif
