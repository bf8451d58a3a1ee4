// The editors' file store on Windows: files written as a new file that replaces the old
// one, and every failure given in the system's own words.
#ifndef MIRT_EDITORS_COMMON_EDITOR_FILE_STORE_H
#define MIRT_EDITORS_COMMON_EDITOR_FILE_STORE_H

#include "schedule/block_save.h"

namespace mirt::editors {

BlockFileStore& EditorFileStore();

}  // namespace mirt::editors

#endif
