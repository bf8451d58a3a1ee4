// The print dialog: what to print (this month, N months from it, the year), what each day
// shows, colour or black and white, the printer's setup and the preview; its choices
// start from those kept in Mirt.ini.
#ifndef MIRT_CALENDAR_PRINT_PRINT_DIALOG_H
#define MIRT_CALENDAR_PRINT_PRINT_DIALOG_H

#include <windows.h>

#include "drawing/print_page.h"

namespace mirt {

// True when the user asked to print; `source` then holds the dialog's choices. The preview
// draws from `source` with the dialog's choices of the moment.
bool RunPrintDialog(HWND owner, PrintSource& source);

}  // namespace mirt

#endif
