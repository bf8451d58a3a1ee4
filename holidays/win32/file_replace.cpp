// File replacement on Windows: MoveFileExA with MOVEFILE_REPLACE_EXISTING, since rename()
// fails when the target exists.
#include <windows.h>

#include "holidays/file_replace.h"

namespace mirt {

bool ReplaceFileWithNew(const char* newFile, const char* target) {
  return MoveFileExA(newFile, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

}  // namespace mirt
