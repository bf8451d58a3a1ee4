// The calendar's export: a small dialog with the kinds to include (as `mirtcal ics` takes
// them) and the range (by default this year to two years ahead), a save dialog, then the
// same export as `mirtcal ics` into the chosen file, replaced whole; a box tells the outcome.
#ifndef MIRT_CALENDAR_COMMANDS_EXPORT_SCHEDULES_H
#define MIRT_CALENDAR_COMMANDS_EXPORT_SCHEDULES_H

#include <windows.h>

namespace mirt {

void RunExportCommand(HWND owner);

}  // namespace mirt

#endif
