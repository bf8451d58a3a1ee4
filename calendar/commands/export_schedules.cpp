// The export dialog, the save dialog and the export of the calendar's own sections.
#include "calendar/commands/export_schedules.h"

#include <cstdio>
#include <string>
#include <vector>

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "family/slot_text.h"
#include "engine/base/civil.h"
#include "engine/base/iso_date.h"
#include "family/win32/ansi_path.h"
#include "family/win32/family_text.h"
#include "family/win32/file_dialog.h"
#include "family/win32/tell_user.h"
#include "family/win32/wide_text.h"
#include "ical/export/ics_export.h"
#include "resources/dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/text_ids.h"

namespace mirt {

namespace {

// The choices on their way from lastChoice through the dialog into the export request. The dates
// stay text, as the edit fields show them, and are turned into day numbers only for the range
// check and the export.
struct ExportChoice {
  bool holidays = true, rokuyou = false, lunar = false, koyomi = false, daysOff = false,
       schedules = true, birthdays = true;
  std::string from, to;  // YYYY-MM-DD
};

// Kept while the calendar runs, so a second export starts from the first one's choices.
ExportChoice lastChoice;
// Set by the first OK. Until then each run works out the default range from today again.
bool chosenBefore = false;

// Ties a check box to its flag through a member pointer, so that filling the dialog and reading it
// back run over the same table. A flag without a row here would keep its value and never be shown.
struct Box {
  int id;
  bool ExportChoice::*flag;
};
constexpr Box kBoxes[] = {{IDC_EXPORT_HOLIDAYS, &ExportChoice::holidays},
                          {IDC_EXPORT_ROKUYOU, &ExportChoice::rokuyou},
                          {IDC_EXPORT_LUNAR, &ExportChoice::lunar},
                          {IDC_EXPORT_KOYOMI, &ExportChoice::koyomi},
                          {IDC_EXPORT_DAYS_OFF, &ExportChoice::daysOff},
                          {IDC_EXPORT_SCHEDULES, &ExportChoice::schedules},
                          {IDC_EXPORT_BIRTHDAYS, &ExportChoice::birthdays}};

std::string DateText(int year, int month, int day) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

// Takes at most 31 characters. Anything outside ASCII becomes '?', because a bare cast could turn
// it into a digit: U+0131 would be cut to 0x31, which is '1'.
std::string ItemText(HWND dialog, int id) {
  wchar_t text[32] = L"";
  GetDlgItemTextW(dialog, id, text, 32);
  std::string out;
  for (const wchar_t* p = text; *p != L'\0'; ++p) out += *p < 0x80 ? static_cast<char>(*p) : '?';
  return out;
}

// Widening character by character is right for ASCII only, which DateText and ItemText both
// deliver.
void SetItemText(HWND dialog, int id, const std::string& ascii) {
  SetDlgItemTextW(dialog, id, std::wstring(ascii.begin(), ascii.end()).c_str());
}

// Null until OnInitDialog has stored the pointer. The choice belongs to RunExportCommand, whose
// local variable outlives the modal dialog.
ExportChoice* ChoiceOf(HWND dialog) {
  return reinterpret_cast<ExportChoice*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

// The dialog edits the choice handed to it, kept with the dialog.
BOOL OnInitDialog(HWND dialog, LPARAM param) {
  // Stored first, since ChoiceOf on the next line reads it back.
  SetWindowLongPtrW(dialog, DWLP_USER, param);
  const ExportChoice& choice = *ChoiceOf(dialog);
  for (const Box& b : kBoxes) CheckDlgButton(dialog, b.id, choice.*b.flag ? BST_CHECKED : BST_UNCHECKED);
  SetItemText(dialog, IDC_EXPORT_FROM, choice.from);
  SetItemText(dialog, IDC_EXPORT_TO, choice.to);
  return TRUE;
}

// OK takes the boxes and dates into the choice once at least one box is ticked and the
// dates read as a range; otherwise it tells what is wrong and stays.
void OnOk(HWND dialog) {
  // Read into a copy, so a refused OK leaves the caller's choice as it was.
  ExportChoice read = *ChoiceOf(dialog);
  bool any = false;
  // The inner assignment stores the flag and passes it on. Unlike ||, |= does not stop at the
  // first ticked box, so every flag is read.
  for (const Box& b : kBoxes) any |= (read.*b.flag = IsDlgButtonChecked(dialog, b.id) == BST_CHECKED);
  read.from = ItemText(dialog, IDC_EXPORT_FROM);
  read.to = ItemText(dialog, IDC_EXPORT_TO);
  std::int64_t from = 0, to = 0;
  // The day numbers are compared only after both dates have been read; equal dates pass as a range
  // of one day.
  const bool dates = ReadIsoDate(read.from, from) == IsoDateFault::None &&
                     ReadIsoDate(read.to, to) == IsoDateFault::None && from <= to;
  // With no box ticked, that is told first even when the dates are wrong too, and the focus goes
  // to the field the message is about.
  if (!any || !dates) {
    TellUser(dialog, BoxKind::Warning, any ? IDS_EXPORT_BAD_RANGE : IDS_EXPORT_NO_KIND,
             BoxOptions::Caption(LoadWideString(IDS_EXPORT_CAPTION)));
    SetFocus(GetDlgItem(dialog, any ? IDC_EXPORT_FROM : IDC_EXPORT_HOLIDAYS));
    return;
  }
  *ChoiceOf(dialog) = read;
  EndDialog(dialog, IDOK);
}

BOOL OnCommand(HWND dialog, int id) {
  switch (id) {
    case IDOK: OnOk(dialog); return TRUE;
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    default: return FALSE;
  }
}

INT_PTR CALLBACK ExportDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog, lParam);
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam));
    default: return FALSE;
  }
}

// The file goes in as the suggested name and comes back as the chosen one; on false the export
// ends without a message.
bool ChooseTarget(HWND owner, std::wstring& file) {
  file = L"Mirt95.ics";
  const std::wstring title = LoadWideString(IDS_EXPORT_CAPTION);
  return ChooseFileName(owner, FileDialogKind::Save, LoadWideString(IDS_IMPORT_FILTER), L"ics",
                        file, title.c_str());
}

}  // namespace

void RunExportCommand(HWND owner) {
  const AppGlobals& g = Globals();
  if (!chosenBefore) {
    const DateRecord& today = g.views.day->today;
    lastChoice.from = DateText(today.year, 1, 1);
    // Two years ahead but never past 9999, which keeps the year at four digits: 2024 gives
    // 2026-12-31, 9998 gives 9999-12-31.
    lastChoice.to = DateText(today.year + 2 <= 9999 ? today.year + 2 : 9999, 12, 31);
  }
  // The dialog edits this copy, so Cancel leaves the remembered choice alone.
  ExportChoice choice = lastChoice;
  if (RunFamilyDialog(owner, L"EXPORTDLG", g.views.mirt->localeFlag, ExportDialogProc,
                      reinterpret_cast<LPARAM>(&choice)) != IDOK)
    return;
  // Remembered before the save dialog, so the choices survive when that one is cancelled.
  lastChoice = choice;
  chosenBefore = true;
  std::wstring file;
  if (!ChooseTarget(owner, file)) return;

  const AnsiPath target = AnsiPathForWriting(file);
  // Stands as the result when the path is not usable, which then ends in the error box without an
  // export being tried.
  unsigned long failure = ERROR_INVALID_NAME;
  int replaced = 0;
  if (target.usable) {
    ical::IcsRequest request;
    request.holidays = choice.holidays;
    request.rokuyou = choice.rokuyou;
    request.lunar = choice.lunar;
    request.koyomi = choice.koyomi;
    request.daysOff = choice.daysOff;
    request.schedules = choice.schedules;
    request.birthdays = choice.birthdays;
    std::int64_t from = 0, to = 0;
    // The results need no check here: OnOk let the dialog close only after reading these same
    // texts as a range.
    ReadIsoDate(choice.from, from);
    ReadIsoDate(choice.to, to);
    failure = ical::WriteIcsExportFile(target.ansi, g.views, request, from, to, &replaced);
  }
  // The export's boxes are named after it, as its dialog is.
  BoxOptions options = BoxOptions::Caption(LoadWideString(IDS_EXPORT_CAPTION));
  if (failure != 0) {
    options.systemError = failure;
    TellUser(owner, BoxKind::Error, LoadWideString(IDS_EXPORT_FAILED) + L"\r\n" + file, options);
    return;
  }
  std::wstring text = LoadWideString(IDS_EXPORT_DONE) + L"\r\n" + file;
  if (replaced > 0) text += L"\r\n" + FormatTextIn(g.views.mirt->localeFlag, IDS_EXPORT_REPLACED, replaced);
  TellUser(owner, BoxKind::Information, text, options);
}

}  // namespace mirt
