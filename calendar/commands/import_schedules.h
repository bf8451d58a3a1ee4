// The calendar's import of an iCalendar file: chosen in an open-file dialog from the
// system menu, or dropped on the window. The same import as `mirtcal import` over a year
// back to two years ahead, under the family's file mutex; a box tells the outcome and the
// first refusals; then every calendar reloads and the list refreshes, as after a save.
#ifndef MIRT_CALENDAR_COMMANDS_IMPORT_SCHEDULES_H
#define MIRT_CALENDAR_COMMANDS_IMPORT_SCHEDULES_H

#include <windows.h>

#include <string>

namespace mirt {

// Asks for a .ics file and imports it; nothing happens when the dialog is cancelled.
void ChooseAndImportSchedules(HWND owner);
// Imports the file and shows the outcome.
void ImportSchedulesFrom(HWND owner, const std::wstring& file);
// The .ics files of a drop (a WM_DROPFILES handle), each imported, after one box that names
// the other files; the handle is released.
void ImportDroppedFiles(HWND owner, HDROP drop);

}  // namespace mirt

#endif
