// Help: the contents (F1), the finder (help command) and quitting help at close. The
// old help engine is used when its file lies beside the program; otherwise our own page
// "mirt95.html" beside the program opens with the system's handler for it. A page that
// cannot be opened (no page, no program for it, a program that ends at once with a
// failure) is told in a box with its path and the system's reason.
//
// Test switch: when the environment variable MIRT_HELP_HANDLER names a program, the page
// is opened with that program (its one argument the page's quoted path) instead of the
// system's handler, so a test can see what was asked without starting a browser.
#ifndef MIRT_CALENDAR_COMMANDS_HELP_H
#define MIRT_CALENDAR_COMMANDS_HELP_H

#include <windows.h>

namespace mirt {

void ShowHelpContents(HWND owner);
void ShowHelpFinder(HWND owner);
void QuitHelp(HWND owner);
// The box for a program given the page that ended with a failure (IDM_HELP_NOT_OPENED,
// posted by the help command's watch).
void TellHelpNotOpened(HWND owner);

}  // namespace mirt

#endif
