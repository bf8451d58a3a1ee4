// The schedule and birthday folders of the settings checked once, when the first calendar
// starts: a folder that does not exist would show no entries and say nothing.
#ifndef MIRT_CALENDAR_COMMANDS_MISSING_FOLDERS_H
#define MIRT_CALENDAR_COMMANDS_MISSING_FOLDERS_H

#include <windows.h>

namespace mirt {

// Tells each of the two folders that does not exist (one box for both when they are the
// same folder), naming it.
void TellMissingDataFolders(HWND owner);

}  // namespace mirt

#endif
