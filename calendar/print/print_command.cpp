// The print command: the choices kept in Mirt.ini, the dialog, the job.
#include "calendar/print/print_command.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "calendar/print/print_dialog.h"
#include "calendar/print/print_job.h"
#include "calendar/print/printer.h"
#include "engine/base/profile.h"
#include "engine/mirtcore.h"
#include "family/win32/tell_user.h"
#include "resources/text_ids.h"

namespace mirt {

// Carries one print request from the stored choices through the dialog to the job, all in one
// PrintSource that holds the views, the shown month and the choices.
void RunPrintCommand(HWND window) {
  const AppGlobals& g = Globals();
  PrintSource source;
  source.views = g.views;
  source.shownYear = GetSelectedYear();
  source.shownMonth = GetSelectedMonth();
  source.choices = ReadPrintChoices(SystemProfileStore(), g.views.path->calendarIni);
  // A dialog that returns false ends the command with the stored choices untouched.
  if (!RunPrintDialog(window, source)) return;
  // Saved before the printer is opened, so the choices are kept even when there is none.
  WritePrintChoices(SystemProfileStore(), g.views.path->calendarIni, source.choices);
  const PrinterContext printer = OpenPrinter();
  if (printer.dc() == nullptr) {
    TellUser(window, BoxKind::Warning, LoadWideString(IDS_PRINT_NO_PRINTER));
    return;
  }
  PrintJob(window, printer, source);
}

}  // namespace mirt
