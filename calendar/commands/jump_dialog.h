// The jump-to-date dialog "JUMPDLG": a Western or era year, month, day and a day offset;
// OK makes the date the engine's selected date.
#ifndef MIRT_CALENDAR_COMMANDS_JUMP_DIALOG_H
#define MIRT_CALENDAR_COMMANDS_JUMP_DIALOG_H

#include <windows.h>

namespace mirt {

// Runs the dialog modally; 1 after OK (the selected date changed), 0 after Cancel.
INT_PTR RunJumpDialog(HWND owner);

}  // namespace mirt

#endif
