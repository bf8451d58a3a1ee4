// The print preview: the pages as they will print, drawn by the page drawing at the
// window's scale, with page forward and back; nothing is sent to a printer. It works
// without a printer too (an A4 page then).
#ifndef MIRT_CALENDAR_PRINT_PRINT_PREVIEW_H
#define MIRT_CALENDAR_PRINT_PRINT_PREVIEW_H

#include <windows.h>

#include "drawing/print_page.h"

namespace mirt {

// Shows the preview over `owner`, which stays disabled until the preview is closed.
void ShowPrintPreview(HWND owner, const PrintSource& source);

}  // namespace mirt

#endif
