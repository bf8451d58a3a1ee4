// The family's one link to the customiser MirtCust.EXE: the title of its sheet by page,
// starting it on a page, finding it, bringing it forward and cancelling it at a close.
// The calendar, the list window and the customiser itself use it.
#ifndef MIRT_FAMILY_WIN32_CUSTOMISER_LINK_H
#define MIRT_FAMILY_WIN32_CUSTOMISER_LINK_H

#include <windows.h>

#include <string>

#include "family/sections_layout.h"

namespace mirt {

// The customiser's pages, as its command line names them.
enum class CustomiserPage { Calendar = 0, List = 1 };

// "ｵﾌﾟｼｮﾝ(ｶﾚﾝﾀﾞｰ)" or "ｵﾌﾟｼｮﾝ(一覧)" (their English twins for a nonzero localeFlag): how
// the calendar and the list window find the sheet they started.
std::wstring CustomiserTitle(CustomiserPage page, int localeFlag);

// Starts `customizerExe` of the Path section on the page; the process handle, or null
// once a box owned by `owner` has told why it could not be started.
HANDLE StartCustomiser(const PathSection& path, CustomiserPage page, HWND owner, int localeFlag);
// Keeps the handle of a customiser just started in `kept`, releasing the one before; a
// failed start (null) keeps the old handle, so that the close still cancels a customiser
// that may run.
void KeepCustomiser(HANDLE& kept, HANDLE started);

// The customiser's top-level window of that page, or null.
HWND FindCustomiser(CustomiserPage page, int localeFlag);
// Brings a customiser of that page to the front; false when none is open.
bool BringCustomiserForward(CustomiserPage page, int localeFlag);

// At a close: when the kept customiser still runs, tells its sheet to cancel (as its
// キャンセル button does) and waits until the process has ended, without a time limit:
// told to cancel, the customiser ends at once; one whose sheet is not there (a message box
// of its own open) is the user's to end, and the close waits for that. The send itself
// gives up on a hung window. Releases the handle.
void CancelCustomiser(HANDLE& kept, CustomiserPage page, int localeFlag);

}  // namespace mirt

#endif
