// Undoing the last import from the calendar's system menu: every file it changed back as
// it was (or, changed since, without exactly its lines), the outcome in a box, then every
// calendar reloads and the list refreshes, as after a save.
#ifndef MIRT_CALENDAR_COMMANDS_IMPORT_SCHEDULES_UNDO_H
#define MIRT_CALENDAR_COMMANDS_IMPORT_SCHEDULES_UNDO_H

#include <windows.h>

namespace mirt {

// Whether the schedule folder holds an import to undo (the menu's entry is greyed without).
bool CanUndoImport();
void UndoLastImportCommand(HWND owner);

}  // namespace mirt

#endif
