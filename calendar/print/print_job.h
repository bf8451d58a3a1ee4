// A print job of the calendar's pages on a printer: every page drawn at the printer's
// resolution between StartDoc and EndDoc; a refused or failed job is aborted, so nothing
// half-printed stays queued, and told with the printer's name and the system's reason. A
// window tells the page going out and lets the user cancel, which aborts the job too.
#ifndef MIRT_CALENDAR_PRINT_PRINT_JOB_H
#define MIRT_CALENDAR_PRINT_PRINT_JOB_H

#include <windows.h>

#include "calendar/print/printer.h"
#include "drawing/print_page.h"

namespace mirt {

// The printable area of a printer's (or any) device context.
PageArea PageAreaOf(HDC dc);
// True when every page reached the spooler; false when it failed (told) or was cancelled.
bool PrintJob(HWND owner, const PrinterContext& printer, const PrintSource& source);

}  // namespace mirt

#endif
