// A save as the user meets it: under the family's lock on the file, the conflict question
// when another program changed the same day meanwhile, a failure reported with the file's
// path and the system's reason, and the calendars and the list told afterwards.
#ifndef MIRT_EDITORS_COMMON_SAVE_FLOW_H
#define MIRT_EDITORS_COMMON_SAVE_FLOW_H

#include <windows.h>

#include <string>

#include "schedule/block_save.h"

namespace mirt::editors {

enum SaveFlowResult {
  FLOW_SAVED,      // written (or nothing to write); `selected` holds the blocks on disk
  FLOW_RELOAD,     // the user chose to load the file's current text: `fileBytes` holds it
  FLOW_CANCELLED,  // nothing written, the text stays
  FLOW_FAILED      // nothing written, the user was told why; the text stays
};

struct SaveFlow {
  SaveFlowResult result = FLOW_CANCELLED;
  std::string selected;
  std::string fileBytes;
};

SaveFlow RunSave(HWND owner, int localeFlag, BlockSaveRequest request);

// The message of a file that could not be read or written: the text, the path, the reason.
void ShowFileFailure(HWND owner, int localeFlag, bool writing, const std::string& path,
                     const std::string& reason);

}  // namespace mirt::editors

#endif
