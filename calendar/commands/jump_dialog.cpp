// The jump-to-date dialog: its working values follow the year and offset fields and their
// spin controls; OK checks the typed date, then the date moved by the offset.
#include "calendar/commands/jump_dialog.h"

#include <commctrl.h>

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/message_boxes.h"
#include "calendar/commands/navigation.h"
#include "commands/jump_rules.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "resources/dialog_ids.h"

namespace mirt {

namespace {

// The working values while the dialog is open (one dialog at a time, main thread).
struct JumpValues {
  int typedYear = 0;  // in the calendar chosen in the list
  // Signed; the spin holds it shifted by kOffsetSpinZero, as its positions start at 0.
  int offset = 0;
};
// These outlive the dialog, so OnInitDialog must set both again at each opening. OnOk takes the
// year and the offset from here, not from the fields, so code that changes one of those fields
// must keep its value here in step.
JumpValues values;

int YearCode() { return Globals().views.dateTp->calendarFormats.codes[0][FMT_YEAR1]; }

LRESULT Send(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
  return SendDlgItemMessageW(dialog, id, message, wParam, lParam);
}

// Gives CB_ERR (-1) while no calendar is selected, which is how the dialog opens for
// JumpStart::Nothing.
int CalendarIndex(HWND dialog) { return static_cast<int>(Send(dialog, IDC_JUMP_CALENDAR, CB_GETCURSEL)); }

// A field's digits and signs as narrow text; anything else stops the number.
std::string FieldText(HWND dialog, int id) {
  // Room for 31 characters and the terminator; longer text is cut.
  wchar_t text[32] = {};
  GetDlgItemTextW(dialog, id, text, 32);
  std::string narrow;
  // A plain cast would keep only the low byte and could invent a digit: U+0131 would become 0x31,
  // the character '1'.
  for (const wchar_t* p = text; *p != L'\0'; ++p) narrow += *p < 0x80 ? static_cast<char>(*p) : '?';
  return narrow;
}

// An empty field gives 0, the same as a typed 0, because the success flag is not asked for.
int UnsignedField(HWND dialog, int id) {
  return static_cast<int>(GetDlgItemInt(dialog, id, nullptr, FALSE));
}

// The control pulls a position outside its range to the nearest end, so where both change the
// range must be set before the position.
void SetSpinPosition(HWND dialog, int spin, int position) {
  Send(dialog, spin, UDM_SETPOS32, 0, position);
}

void SetYearRange(HWND dialog, int calendarIndex) {
  const YearRange range = CalendarYearRange(calendarIndex);
  Send(dialog, IDC_JUMP_YEAR_SPIN, UDM_SETRANGE32, range.low, range.high);
}

void SelectFieldText(HWND dialog, int id) {
  // Month and day are combo boxes: their edit part is reached through CB_SETEDITSEL, with start
  // and end packed into one value. The other fields take the edit control's own message. In both,
  // 0 and -1 select the whole text.
  if (id == IDC_JUMP_MONTH || id == IDC_JUMP_DAY) {
    Send(dialog, id, CB_SETEDITSEL, 0, MAKELPARAM(0, -1));
  } else {
    Send(dialog, id, EM_SETSEL, 0, -1);
  }
}

void FocusField(HWND dialog, int id) {
  // Sent instead of calling SetFocus so that the dialog manager keeps its default button in step;
  // TRUE says that the first value is a window handle.
  SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, id)), TRUE);
  SelectFieldText(dialog, id);
}

// The day list offers 31 days whatever the month; whether day and month fit is left to
// EvaluateJump at OK.
void FillNumbers(HWND dialog, int id, int last) {
  for (int n = 1; n <= last; ++n) {
    const std::wstring text = std::to_wstring(n);
    Send(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

void FillCalendarList(HWND dialog) {
  const int localeFlag = Globals().views.mirt->localeFlag;
  // Added in the order of the era numbers, because the list index is used as the era number
  // elsewhere in the dialog. A sorted list, or a first era other than 0, would break that.
  for (int era = ERA_WESTERN; era < ERA_COUNT; ++era) {
    const std::wstring name = WideFromSjis(GetEraName(era, localeFlag));
    Send(dialog, IDC_JUMP_CALENDAR, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
  }
}

BOOL OnInitDialog(HWND dialog) {
  FillCalendarList(dialog);
  switch (JumpStartFor(YearCode())) {
    case JumpStart::SelectedEra: {
      int era = ERA_WESTERN;
      values.typedYear = GetSelectedEraYear(&era);
      Send(dialog, IDC_JUMP_CALENDAR, CB_SETCURSEL, era);
      break;
    }
    case JumpStart::Western:
      values.typedYear = GetSelectedYear();
      Send(dialog, IDC_JUMP_CALENDAR, CB_SETCURSEL, ERA_WESTERN);
      break;
    // No calendar is selected here; the year is the one GetSelectedYear gives.
    case JumpStart::Nothing:
      values.typedYear = GetSelectedYear();
      break;
  }
  SetDlgItemInt(dialog, IDC_JUMP_YEAR, static_cast<UINT>(values.typedYear), FALSE);
  SetDlgItemInt(dialog, IDC_JUMP_MONTH, static_cast<UINT>(GetSelectedMonth()), FALSE);
  SetDlgItemInt(dialog, IDC_JUMP_DAY, static_cast<UINT>(GetSelectedDay()), FALSE);
  values.offset = 0;
  // The range starts at 0 and the middle value kOffsetSpinZero stands for no offset, so an offset
  // of -3 sits at kOffsetSpinZero - 3.
  Send(dialog, IDC_JUMP_OFFSET_SPIN, UDM_SETRANGE32, 0, kOffsetSpinMax);
  SetSpinPosition(dialog, IDC_JUMP_OFFSET_SPIN, kOffsetSpinZero);
  SetDlgItemInt(dialog, IDC_JUMP_OFFSET, 0, TRUE);
  SelectFieldText(dialog, IDC_JUMP_OFFSET);
  FillNumbers(dialog, IDC_JUMP_MONTH, 12);
  FillNumbers(dialog, IDC_JUMP_DAY, 31);
  // The dialog manager focuses the calendar list, whose focus notification sets the
  // year range.
  return TRUE;
}

// Every notification of the calendar list: the year is fitted to the calendar (not
// converted) and the spin gets the calendar's range. The field is multi-line, so writing
// it sends no change notification: the typed year is set here too.
void OnCalendarNotify(HWND dialog) {
  const int index = CalendarIndex(dialog);
  const int year = FitYearToCalendar(UnsignedField(dialog, IDC_JUMP_YEAR), index);
  values.typedYear = year;
  // Range first: with the old calendar's range still set, the control could pull the new year to a
  // wrong end.
  SetYearRange(dialog, index);
  SetSpinPosition(dialog, IDC_JUMP_YEAR_SPIN, year);
  SetDlgItemInt(dialog, IDC_JUMP_YEAR, static_cast<UINT>(year), FALSE);
  SelectFieldText(dialog, IDC_JUMP_YEAR);
}

// Only reads the field and never writes it back, so a half-typed year is not changed under the
// user's hands.
void OnYearFieldNotify(HWND dialog) {
  values.typedYear = ReadFieldNumber(FieldText(dialog, IDC_JUMP_YEAR), kYearFieldChars);
  SetSpinPosition(dialog, IDC_JUMP_YEAR_SPIN, values.typedYear);
}

void OnOffsetFieldNotify(HWND dialog) {
  values.offset = ReadFieldNumber(FieldText(dialog, IDC_JUMP_OFFSET), kOffsetFieldChars);
  SetSpinPosition(dialog, IDC_JUMP_OFFSET_SPIN, values.offset + kOffsetSpinZero);
}

// A scroll message carries the spin's window handle and not its id, so the handles are compared.
// The new position goes both to the working value and to the field.
void OnSpin(HWND dialog, HWND spin, int position) {
  if (spin == GetDlgItem(dialog, IDC_JUMP_YEAR_SPIN)) {
    values.typedYear = position;
    SetDlgItemInt(dialog, IDC_JUMP_YEAR, static_cast<UINT>(position), FALSE);
  } else if (spin == GetDlgItem(dialog, IDC_JUMP_OFFSET_SPIN)) {
    values.offset = position - kOffsetSpinZero;
    SetDlgItemInt(dialog, IDC_JUMP_OFFSET, static_cast<UINT>(values.offset), TRUE);
  }
}

// The spins report their new position at the end of a press.
BOOL OnVScroll(HWND dialog, int code, int position, HWND spin) {
  if (code == SB_THUMBPOSITION) OnSpin(dialog, spin, position);
  return TRUE;
}

void OnToday(HWND dialog) {
  const DaySection& day = *Globals().views.day;
  const JumpStart start = JumpStartFor(YearCode());
  // For JumpStart::Nothing the year and the calendar list stay as they are; only month, day and
  // offset are reset.
  if (start != JumpStart::Nothing) {
    int era = ERA_WESTERN;
    // For JumpStart::Western era keeps ERA_WESTERN, which the list selection and the year range
    // below rely on.
    values.typedYear = start == JumpStart::SelectedEra ? GetTodayEraYear(day, &era) : day.today.year;
    Send(dialog, IDC_JUMP_CALENDAR, CB_SETCURSEL, era);
    // Selecting by message sends no notification: the spin range follows here.
    SetYearRange(dialog, era);
    SetDlgItemInt(dialog, IDC_JUMP_YEAR, static_cast<UINT>(values.typedYear), FALSE);
  }
  SetDlgItemInt(dialog, IDC_JUMP_MONTH, static_cast<UINT>(day.today.month), FALSE);
  SetDlgItemInt(dialog, IDC_JUMP_DAY, static_cast<UINT>(day.today.day), FALSE);
  values.offset = 0;
  SetDlgItemTextW(dialog, IDC_JUMP_OFFSET, L"0");
  // Moving the focus makes the year field notify, and OnYearFieldNotify then reads the year back
  // from it, so the field must already hold the new year.
  FocusField(dialog, IDC_JUMP_YEAR);
  SetSpinPosition(dialog, IDC_JUMP_YEAR_SPIN, values.typedYear);
  SetSpinPosition(dialog, IDC_JUMP_OFFSET_SPIN, kOffsetSpinZero);
}

// Month and day have no working values and are read from their fields at this moment.
void OnOk(HWND dialog) {
  const JumpOutcome outcome =
      EvaluateJump(values.typedYear, CalendarIndex(dialog), UnsignedField(dialog, IDC_JUMP_MONTH),
                   UnsignedField(dialog, IDC_JUMP_DAY), values.offset);
  // The message and the refusal are tested apart, so an accepted outcome can show a message too.
  if (outcome.messageId != 0) ShowRangeError(dialog, outcome.messageId);
  if (!outcome.accepted) {
    FocusField(dialog, outcome.focusField);
    return;
  }
  // The last two members start at 0; the distance from today needs the finished date and is filled
  // in next.
  DateRecord date{outcome.day, outcome.month, outcome.year,
                  WeekdayOf(outcome.year, outcome.month, outcome.day), 0, 0};
  date.daysFromToday = DaysBetween(&date, &Globals().views.day->today);
  SetSelectedDate(&date);
  // Ends with 1 after the date is set; Cancel ends with 0 and leaves the selected date alone.
  EndDialog(dialog, 1);
}

// The list and the two edit fields act on every notification, focus changes included, and their
// handlers can run repeatedly without harm to the values. Today acts on a click alone, since it
// overwrites what was typed.
BOOL OnCommand(HWND dialog, int id, int notification) {
  switch (id) {
    case IDC_JUMP_CALENDAR: OnCalendarNotify(dialog); break;
    case IDC_JUMP_YEAR: OnYearFieldNotify(dialog); break;
    case IDC_JUMP_OFFSET: OnOffsetFieldNotify(dialog); break;
    case IDC_JUMP_TODAY: if (notification == BN_CLICKED) OnToday(dialog); break;
    case IDOK: OnOk(dialog); break;
    case IDCANCEL: EndDialog(dialog, 0); break;
    default: break;
  }
  return TRUE;
}

INT_PTR CALLBACK JumpDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_COMMAND: return OnCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    // HIWORD gives an unsigned 16-bit position, so a negative offset could not arrive here as
    // such; this is why the offset's spin is shifted.
    case WM_VSCROLL: return OnVScroll(dialog, LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
    default: return FALSE;
  }
}

}  // namespace

// When OK closed the dialog, OnOk has already set the selected date before this returns.
INT_PTR RunJumpDialog(HWND owner) {
  return RunFamilyDialog(owner, L"JUMPDLG", Globals().views.mirt->localeFlag, JumpDlgProc);
}

}  // namespace mirt
