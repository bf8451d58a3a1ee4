// The family's file store on Windows, used by every program that changes a schedule or
// birthday file (the editors' save, the calendar's and mirtcal's import): a file another
// program holds for a moment is tried again, a read-only file is never replaced, and a
// failure comes in the system's own words.
#ifndef MIRT_FAMILY_WIN32_FAMILY_FILE_STORE_H
#define MIRT_FAMILY_WIN32_FAMILY_FILE_STORE_H

#include "engine/base/file_store.h"

namespace mirt {

FileStore& FamilyFileStore();

}  // namespace mirt

#endif
