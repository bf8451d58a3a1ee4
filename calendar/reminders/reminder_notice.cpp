// The notice window: its class, its placement, its controls and its procedure.
#include "calendar/reminders/reminder_notice.h"

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/resource_text.h"
#include "calendar/base/siblings.h"
#include "engine/base/civil.h"
#include "engine/base/local_clock.h"
#include "engine/mirtcore.h"
#include "family/win32/family_messages.h"
#include "family/win32/text_font.h"
#include "family/win32/wide_text.h"
#include "family/win32/window_class.h"
#include "resources/text_ids.h"
#include "schedule/editor_target.h"
#include "schedule/entry_time.h"

namespace mirt {
namespace {

// IDC_NOTICE_LINE is a base: the lines take 200 to 207, one id for each of kMostLines, and other
// controls must stay out of that range.
enum NoticeControl { IDC_NOTICE_CLOSE = 100, IDC_NOTICE_SNOOZE, IDC_NOTICE_MINUTES, IDC_NOTICE_OPEN,
                     IDC_NOTICE_LINE = 200 };

constexpr int kSnoozeMinutes[] = {5, 10, 30};
constexpr int kWidth = 440;
constexpr int kMargin = 10;
constexpr int kLineHeight = 20;
constexpr int kButtonHeight = 26;
// Limits only what is drawn. Further reminders stay in notice.shown and are answered together with
// the visible ones.
constexpr int kMostLines = 8;

// State of the single notice. A null window means none is open, and `shown` is then empty;
// ShowReminderNotice relies on both.
struct Notice {
  HWND window = nullptr;
  HWND calendar = nullptr;
  NoticeAnswer answer;
  std::vector<DueReminder> shown;
  int snooze = 0;  // index into kSnoozeMinutes
  HFONT font = nullptr;
};
Notice notice;

// The arguments must match the placeholders of the resource text in number and type, as nothing
// checks them.
std::wstring Formatted(int id, ...) {
  wchar_t text[1024];
  va_list args;
  va_start(args, id);
  _vsnwprintf(text, 1023, LoadWideString(id).c_str(), args);
  va_end(args);
  // _vsnwprintf writes no terminator when the text fills the room it was given, so the last place
  // is set by hand.
  text[1023] = L'\0';
  return text;
}

// "2026/03/04 10:00 会議", the text after its time; a missed one says so first.
std::wstring LineText(const DueReminder& d) {
  const Reminder& r = d.reminder;
  const CivilDate c = CivilFromDays(r.day);
  // textOffset counts bytes of the narrow text, so the split comes before the conversion to wide
  // characters. Without a readable time the whole text is `rest` and the clock part stays empty.
  const std::optional<EntryTime> time = ReadEntryTime(r.text);
  const std::string rest = time ? r.text.substr(time->textOffset) : r.text;
  const std::string clock = time ? r.text.substr(0, time->textOffset) : std::string();
  std::wstring shownTime = WideFromSjis(clock);
  // The clock part runs up to the text and so may end in spaces, ordinary or full-width; "10:00 "
  // becomes "10:00".
  while (!shownTime.empty() && (shownTime.back() == L' ' || shownTime.back() == L'\x3000'))
    shownTime.pop_back();
  std::wstring line = Formatted(IDS_REMIND_LINE, c.year, c.month, c.day, shownTime.c_str(),
                                WideFromSjis(rest).c_str());
  if (d.missed) line = LoadWideString(IDS_REMIND_MISSED) + L": " + line;
  return line;
}


// Needs notice.window and notice.font, so Create sets both before its first call.
HWND Child(const wchar_t* cls, const std::wstring& text, DWORD style, int id, int x, int y, int w,
           int h) {
  HWND control = CreateWindowExW(0, cls, text.c_str(), WS_CHILD | WS_VISIBLE | style, x, y, w, h,
                                 notice.window, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 Globals().instance, nullptr);
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(notice.font), FALSE);
  return control;
}

int LinesShown() {
  return static_cast<int>(notice.shown.size()) < kMostLines ? static_cast<int>(notice.shown.size())
                                                            : kMostLines;
}

std::wstring SnoozeText() { return Formatted(IDS_REMIND_SNOOZE, kSnoozeMinutes[notice.snooze]); }

// The lines, one static text each, and the buttons under them.
void Lay() {
  // Runs again whenever reminders join an open notice, so the old lines go first; otherwise two
  // controls would share an id.
  for (int i = 0; i < kMostLines; ++i)
    if (HWND old = GetDlgItem(notice.window, IDC_NOTICE_LINE + i)) DestroyWindow(old);
  for (int i = 0; i < LinesShown(); ++i)
    Child(L"STATIC", LineText(notice.shown[static_cast<std::size_t>(i)]),
          SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, IDC_NOTICE_LINE + i, kMargin,
          kMargin + i * kLineHeight, kWidth - 2 * kMargin, kLineHeight - 2);
  // Three lines give y = 10 + 3 * 20 + 6 = 76 and a client height of 76 + 26 + 10 = 112. Ten
  // reminders count as eight lines, so y is 176.
  const int y = kMargin + LinesShown() * kLineHeight + 6;
  SetWindowPos(GetDlgItem(notice.window, IDC_NOTICE_CLOSE), nullptr, kMargin, y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(GetDlgItem(notice.window, IDC_NOTICE_SNOOZE), nullptr, kMargin + 90, y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(GetDlgItem(notice.window, IDC_NOTICE_MINUTES), nullptr, kMargin + 260, y + 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  SetWindowPos(GetDlgItem(notice.window, IDC_NOTICE_OPEN), nullptr, kMargin + 320, y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER);
  // The whole window at the bottom right of the calendar's work area.
  RECT client = {0, 0, kWidth, y + kButtonHeight + kMargin};
  const DWORD style = static_cast<DWORD>(GetWindowLongPtrW(notice.window, GWL_STYLE));
  const DWORD exStyle = static_cast<DWORD>(GetWindowLongPtrW(notice.window, GWL_EXSTYLE));
  // Grows the client size by caption and borders. Left and top turn negative, so the outer size is
  // taken from the differences.
  AdjustWindowRectEx(&client, style, FALSE, exStyle);
  const int w = client.right - client.left, h = client.bottom - client.top;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  // The work area leaves out the taskbar. The primary monitor serves when the calendar lies on
  // none.
  GetMonitorInfoW(MonitorFromWindow(notice.calendar, MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  // Placed above other windows without activation, so a reminder doesn't take the keyboard from
  // what the user is typing in.
  SetWindowPos(notice.window, HWND_TOPMOST, work.right - w - 8, work.bottom - h - 8, w, h,
               SWP_NOACTIVATE);
}

// Everything is copied first, because DestroyWindow runs OnDestroy before it returns and that
// empties notice.shown. The callback comes last, when the notice is gone and notice.window is null
// again. It receives all listed reminders, including those beyond the visible lines.
void Answer(std::int64_t until) {
  std::vector<Reminder> shown;
  for (const DueReminder& d : notice.shown) shown.push_back(d.reminder);
  HWND calendar = notice.calendar;
  const NoticeAnswer answer = notice.answer;
  DestroyWindow(notice.window);
  if (answer.mark) answer.mark(calendar, shown, until);
}

// Passes -1 where OnSnooze passes a minute count, so the callback can tell closing from snoozing.
void OnCloseButton() { Answer(-1); }

// Counts from the moment of the click, not from the reminder's own time: with index 1 the result
// is the present minute count plus 10.
void OnSnooze() {
  Answer(MinuteCount(LocalTimeNow()) + kSnoozeMinutes[notice.snooze]);
}

// Without a selection the combo box returns -1, and the earlier choice stays. The check also keeps
// the index valid for SnoozeText and OnSnooze.
void OnMinutesChosen() {
  const LRESULT pick =
      SendDlgItemMessageW(notice.window, IDC_NOTICE_MINUTES, CB_GETCURSEL, 0, 0);
  if (pick >= 0 && pick < static_cast<LRESULT>(std::size(kSnoozeMinutes)))
    notice.snooze = static_cast<int>(pick);
  SetDlgItemTextW(notice.window, IDC_NOTICE_SNOOZE, SnoozeText().c_str());
}

// The schedule editor on the first reminder's day and entry, as the list's double click.
void OnOpen() {
  if (notice.shown.empty()) return;
  const Reminder& r = notice.shown.front().reminder;
  const CivilDate c = CivilFromDays(r.day);
  // Month and year come from the reminder's day, but the day of the month is r.editorDay, and the
  // weekday is worked out for that one. The notice stays open.
  DateRecord date{r.editorDay, c.month, c.year, WeekdayOf(c.year, c.month, r.editorDay), 0, 0};
  OpenEditorAtEntry(FamilyEditorKind(r.family), date, r.entry);
}

bool OnCommand(int id, int code) {
  switch (id) {
    case IDC_NOTICE_CLOSE: OnCloseButton(); return true;
    case IDC_NOTICE_SNOOZE: OnSnooze(); return true;
    case IDC_NOTICE_OPEN: OnOpen(); return true;
    // Reports every notification of the combo box as handled, though only a changed selection has
    // an effect.
    case IDC_NOTICE_MINUTES:
      if (code == CBN_SELCHANGE) OnMinutesChosen();
      return true;
    case IDCANCEL: OnCloseButton(); return true;  // Esc
  }
  return false;
}

// With the window null and the list empty, the next due reminder opens a new notice, and
// NoticeListsReminder finds nothing.
void OnDestroy() {
  notice.window = nullptr;
  notice.shown.clear();
}

// After the controls are gone: their font.
void OnNcDestroy() {
  if (notice.font) DeleteObject(notice.font);
  notice.font = nullptr;
}

LRESULT CALLBACK NoticeProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (OnCommand(LOWORD(wParam), HIWORD(wParam))) return 0;
      break;
    case WM_CLOSE: OnCloseButton(); return 0;
    case WM_DESTROY: OnDestroy(); return 0;
    // Goes on to DefWindowProcW, which still has to release the window's own data.
    case WM_NCDESTROY: OnNcDestroy(); break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Builds the window hidden, with its controls at 0, 0; Lay gives them their places and the window
// its size, and ShowReminderNotice shows it. The snooze choice starts again at the first entry
// each time.
void Create(HWND calendar) {
  RegisterFamilyClass(Globals().instance, kReminderClassW, NoticeProcedure, 0, L"Mirt");
  notice.calendar = calendar;
  notice.snooze = 0;
  notice.font = CreateFamilyTextFont();
  notice.window = CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW | WS_EX_CONTROLPARENT,
                                  kReminderClassW, LoadWideString(IDS_REMIND_TITLE).c_str(),
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, kWidth, 120, nullptr,
                                  nullptr, Globals().instance, nullptr);
  Child(L"BUTTON", LoadWideString(IDS_REMIND_CLOSE), WS_TABSTOP | BS_DEFPUSHBUTTON,
        IDC_NOTICE_CLOSE, 0, 0, 80, kButtonHeight);
  Child(L"BUTTON", SnoozeText(), WS_TABSTOP | BS_PUSHBUTTON, IDC_NOTICE_SNOOZE, 0, 0, 165,
        kButtonHeight);
  // For a drop-down list the height of 120 includes the opened list, not just the closed box.
  HWND minutes = Child(L"COMBOBOX", L"", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST,
                       IDC_NOTICE_MINUTES, 0, 0, 55, 120);
  // Added in array order to an unsorted list, so a position in the box is also the index into
  // kSnoozeMinutes.
  for (int m : kSnoozeMinutes)
    SendMessageW(minutes, CB_ADDSTRING, 0,
                 reinterpret_cast<LPARAM>(Formatted(IDS_REMIND_MINUTES, m).c_str()));
  SendMessageW(minutes, CB_SETCURSEL, 0, 0);
  Child(L"BUTTON", LoadWideString(IDS_REMIND_OPEN), WS_TABSTOP | BS_PUSHBUTTON, IDC_NOTICE_OPEN,
        0, 0, 100, kButtonHeight);
}

}  // namespace

// Compares with Reminder::Same and looks through the whole list, including entries beyond the
// visible lines. False when no notice is open.
bool NoticeListsReminder(const Reminder& r) {
  for (const DueReminder& d : notice.shown)
    if (d.reminder.Same(r)) return true;
  return false;
}

// True only when this call opened the window. If it already lists A and `due` holds A and B, B is
// appended and the result is false; if `due` holds only A, nothing changes, not even the callback.
bool ShowReminderNotice(HWND calendar, const std::vector<DueReminder>& due, NoticeAnswer answer) {
  bool added = false;
  const bool opened = notice.window == nullptr;
  for (const DueReminder& d : due) {
    if (NoticeListsReminder(d.reminder)) continue;
    if (notice.window == nullptr) Create(calendar);
    notice.shown.push_back(d);
    added = true;
  }
  if (!added) return false;
  // The latest callback replaces the earlier one and will answer for the older reminders too.
  notice.answer = answer;
  Lay();
  ShowWindow(notice.window, SW_SHOWNOACTIVATE);
  return opened;
}

// Closes without calling the answer callback, so the listed reminders are not marked.
void DropReminderNotice() {
  if (notice.window) DestroyWindow(notice.window);
}

}  // namespace mirt
