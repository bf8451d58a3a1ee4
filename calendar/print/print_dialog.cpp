// The print dialog's procedure: one handler per message, the choices read from and into
// its controls.
#include "calendar/print/print_dialog.h"

#include <commctrl.h>

#include <algorithm>

#include "calendar/base/app_globals.h"
#include "calendar/print/print_preview.h"
#include "calendar/print/printer.h"
#include "family/win32/family_text.h"
#include "resources/dialog_ids.h"

namespace mirt {
namespace {

// Ties a check box to the PrintChoices member it edits. ShowChoices and ReadChoices both walk
// kSwitches, so one row there serves reading and writing alike.
struct Switch {
  int id;
  bool PrintChoices::*flag;
};
constexpr Switch kSwitches[] = {
    {IDC_PRINT_ROKUYOU, &PrintChoices::rokuyou},    {IDC_PRINT_LUNAR, &PrintChoices::lunar},
    {IDC_PRINT_KOYOMI, &PrintChoices::koyomi},      {IDC_PRINT_HOLIDAYS, &PrintChoices::holidays},
    {IDC_PRINT_DAYS_OFF, &PrintChoices::daysOff},   {IDC_PRINT_SCHEDULES, &PrintChoices::schedules},
    {IDC_PRINT_BIRTHDAYS, &PrintChoices::birthdays}};

// Null until OnInitDialog has stored the pointer. The source belongs to RunPrintDialog's caller.
PrintSource* SourceOf(HWND dialog) {
  return reinterpret_cast<PrintSource*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

void ShowPrinterName(HWND dialog) {
  SetDlgItemTextW(dialog, IDC_PRINT_PRINTER, PrinterName().c_str());
}

void ShowChoices(HWND dialog, const PrintChoices& c) {
  const int range = c.range == PrintRange::Year     ? IDC_PRINT_YEAR
                    : c.range == PrintRange::Months ? IDC_PRINT_MONTHS
                                                    : IDC_PRINT_MONTH;
  // CheckRadioButton clears the buttons with ids from the first to the last given, so the range
  // buttons' ids must lie between IDC_PRINT_MONTH and IDC_PRINT_YEAR.
  CheckRadioButton(dialog, IDC_PRINT_MONTH, IDC_PRINT_YEAR, range);
  // The range goes in before the position, because an up-down control limits a new position to its
  // current range.
  SendDlgItemMessageW(dialog, IDC_PRINT_MONTH_SPIN, UDM_SETRANGE32, 1, kMaxPrintMonths);
  SendDlgItemMessageW(dialog, IDC_PRINT_MONTH_SPIN, UDM_SETPOS32, 0, c.months);
  for (const Switch& s : kSwitches)
    CheckDlgButton(dialog, s.id, c.*s.flag ? BST_CHECKED : BST_UNCHECKED);
  CheckRadioButton(dialog, IDC_PRINT_COLOR, IDC_PRINT_MONOCHROME,
                   c.color ? IDC_PRINT_COLOR : IDC_PRINT_MONOCHROME);
}

PrintChoices ReadChoices(HWND dialog) {
  PrintChoices c;
  c.range = IsDlgButtonChecked(dialog, IDC_PRINT_YEAR) == BST_CHECKED     ? PrintRange::Year
            : IsDlgButtonChecked(dialog, IDC_PRINT_MONTHS) == BST_CHECKED ? PrintRange::Months
                                                                          : PrintRange::Month;
  BOOL read = FALSE;
  // Empty or non-numeric text leaves `read` FALSE and counts as 1 month. A typed 0 is raised to 1,
  // and kMaxPrintMonths + 1 is lowered to kMaxPrintMonths.
  const UINT months = GetDlgItemInt(dialog, IDC_PRINT_MONTH_COUNT, &read, FALSE);
  c.months = read ? std::clamp(static_cast<int>(months), 1, kMaxPrintMonths) : 1;
  for (const Switch& s : kSwitches) c.*s.flag = IsDlgButtonChecked(dialog, s.id) == BST_CHECKED;
  c.color = IsDlgButtonChecked(dialog, IDC_PRINT_MONOCHROME) != BST_CHECKED;
  return c;
}

// The pointer is stored first, since the later handlers reach the source only through SourceOf.
// TRUE lets the system set the initial focus.
BOOL OnInitDialog(HWND dialog, LPARAM source) {
  SetWindowLongPtrW(dialog, DWLP_USER, source);
  ShowChoices(dialog, reinterpret_cast<PrintSource*>(source)->choices);
  ShowPrinterName(dialog);
  return TRUE;
}

// Works on a copy, so a preview followed by Cancel leaves the caller's choices as they were.
void OnPreview(HWND dialog) {
  PrintSource preview = *SourceOf(dialog);
  preview.choices = ReadChoices(dialog);
  ShowPrintPreview(dialog, preview);
}

void OnSetup(HWND dialog) {
  if (ChoosePrinter(dialog)) ShowPrinterName(dialog);
}

// The one place that writes into the caller's source; Cancel ends the dialog without touching it.
void OnPrint(HWND dialog) {
  SourceOf(dialog)->choices = ReadChoices(dialog);
  EndDialog(dialog, IDOK);
}

BOOL OnCommand(HWND dialog, int id) {
  switch (id) {
    case IDOK: OnPrint(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case IDC_PRINT_SETUP: OnSetup(dialog); return TRUE;
    case IDC_PRINT_PREVIEW: OnPreview(dialog); return TRUE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK PrintDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, lParam);
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

}  // namespace

// Any result other than IDOK counts as not printing.
bool RunPrintDialog(HWND owner, PrintSource& source) {
  const AppGlobals& g = Globals();
  return RunFamilyDialog(owner, L"PRINTMONTHDLG", g.views.mirt->localeFlag, PrintDialogProc,
                         reinterpret_cast<LPARAM>(&source)) == IDOK;
}

}  // namespace mirt
