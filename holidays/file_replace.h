// Replacing a file by a newly written one in a single step, so that a failure leaves the
// old file as it was. Each platform provides its own implementation.
#ifndef MIRT_HOLIDAYS_FILE_REPLACE_H
#define MIRT_HOLIDAYS_FILE_REPLACE_H

namespace mirt {

// Moves newFile over target, replacing target when it exists. Returns false (and leaves
// both files alone) when the system refuses.
bool ReplaceFileWithNew(const char* newFile, const char* target);

}  // namespace mirt

#endif
