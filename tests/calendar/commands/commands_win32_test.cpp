// The calendar's commands on a real calendar window in this process: the jump dialog and
// the about box driven through their controls from another thread, the editor command,
// the sibling commands, the day off and help, with stand-in programs in a fixture folder.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <cwchar>
#include <fstream>
#include <map>
#include <shlobj.h>
#include <thread>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/resource_text.h"
#include "calendar/commands/dispatch.h"
#include "calendar/list/list_probe.h"
#include "calendar/list/list_window.h"
#include "calendar/window/calendar_window.h"
#include "calendar/window/calendar_wndproc.h"
#include "command_test_support.h"
#include "engine/mirtcore.h"
#include "engine/base/civil.h"
#include "ical/component.h"
#include "ical/import_undo.h"
#include "family/win32/family_text.h"
#include "resources/dialog_ids.h"
#include "resources/resource_ids.h"
#include "resources/text_ids.h"
#include "resources/version.h"
#include "schedule/day_marks.h"
#include "schedule/file_names.h"
#include "tests/support/system_message.h"
#include "family/win32/family_messages.h"
#include "family/win32/wide_text.h"

namespace {

using namespace mirt_test;
using mirt::Globals;

constexpr wchar_t kJumpTitle[] = L"指定日へｼﾞｬﾝﾌﾟ";
constexpr wchar_t kAboutTitle[] = L"Mirt95 のﾊﾞｰｼﾞｮﾝ情報";

// DateRecord takes the day first and the year third. The weekday is computed from the date, so the
// record is consistent in itself.
DateRecord Date(int year, int month, int day) {
  return {day, month, year, WeekdayOf(year, month, day), 0, 0};
}

// Changes no separators, whatever the name suggests: it only gives the path as narrow text for the
// ini file and the program path.
std::string Slash(const fs::path& p) { return p.string(); }

// match points to the caller's function, which must live until the enumeration is over. found
// stays null when nothing matched.
struct DialogSearch {
  const std::function<bool(HWND)>* match;
  HWND found;
};

// Looks only at visible windows of the system's dialog class, which message boxes share, and stops
// at the first one the caller's test accepts. A dialog still being built is invisible and so is
// not found too early.
BOOL CALLBACK MatchDialog(HWND w, LPARAM p) {
  auto& s = *reinterpret_cast<DialogSearch*>(p);
  wchar_t name[16];
  if (GetClassNameW(w, name, 16) && wcscmp(name, L"#32770") == 0 && IsWindowVisible(w) &&
      (*s.match)(w)) {
    s.found = w;
    return FALSE;
  }
  return TRUE;
}

// Finds the child by its answer rather than by an identifier: a static that shows a bitmap returns
// its handle, while a control that does not know the message returns 0.
BOOL CALLBACK FindPicture(HWND child, LPARAM p) {
  if (SendMessageW(child, STM_GETIMAGE, IMAGE_BITMAP, 0) != 0) {
    *reinterpret_cast<HWND*>(p) = child;
    return FALSE;
  }
  return TRUE;
}

// Folder and window are static and live for the whole suite, so what one test selects, writes or
// starts is still there for the next. Tests that count log lines therefore mostly count from what
// was recorded before.
class CommandsWin32 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new FixtureFolder("mirt commands");
    const fs::path& dir = folder_->Path();
    for (const char* sub : {"sch dir", "bir dir", "nik dir"}) fs::create_directories(dir / sub);
    for (const char* name : {"Pelk.EXE", "Dovn.EXE", "MirtCust.EXE", "Mirt.exe", "my editor.exe",
                             "help handler.exe"}) {
      folder_->StandIn(name);
    }
    fs::copy_file(fs::path(MIRT_DATA_DIR) / "Holiday.Dat", dir / "Holiday.Dat");
    // The page as the build ships it beside the program.
    fs::copy_file(OwnDirectory() / "mirt95.html", dir / "mirt95.html");
    // The editor and the three data folders all have a blank in their names, so a command line
    // without quotes would fall apart into more arguments and be noticed.
    folder_->Write("Mirt.ini", "[dir]\r\npath=" + Slash(dir / "my editor.exe") +
                                   "\r\nschpath=" + Slash(dir / "sch dir") +
                                   "\r\nbirpath=" + Slash(dir / "bir dir") +
                                   "\r\nnikpath=" + Slash(dir / "nik dir") + "\r\n");
    SetEnvironmentVariableW(L"MIRT_HELP_HANDLER", (dir / "help handler.exe").wstring().c_str());
    // A calendar left by another program would lend us its sections and paths.
    WaitUntil([] { return WindowsOfClass(mirt::kCalendarClassW).empty(); });
    // The program path given here lies in the fixture folder, so the calendar takes its ini file
    // and siblings from there. SetUp checks this through programDir.
    window_ = mirt::StartCalendarInstance(Globals(), mirt::CalendarWndProc, SW_SHOWNORMAL,
                                          Slash(dir / "Mirt.exe").c_str());
  }
  static void TearDownTestSuite() {
    if (window_ != nullptr) SendMessageW(window_, WM_CLOSE, 0, 0);
    // Handles what closing the window left in the queue before the folder is deleted.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    delete folder_;
  }

  void SetUp() override {
    ASSERT_NE(window_, nullptr);
    ASSERT_EQ(fs::path(Globals().views.path->programDir), folder_->Path()) << "not our sections";
    // The driver threads need this number: they look for the dialogs of the test's thread, not of
    // their own.
    thread_ = GetCurrentThreadId();
  }

  static fs::path Program(const char* name) { return folder_->Path() / name; }
  // Returns the live setting by reference, so an assignment takes effect at the next dialog. With
  // 2 the jump dialog opens with the western year (1997), with 0 in the era of the selected date
  // (year 9 for 1997).
  static int& YearCode() { return Globals().views.dateTp->calendarFormats.codes[0][mirt::FMT_YEAR1]; }
  // Sets the date in the engine alone; the window's grid and the published date follow only when a
  // command or a refresh brings them up to date.
  static void Select(int year, int month, int day) {
    DateRecord date = Date(year, month, day);
    ASSERT_EQ(SetSelectedDate(&date), 1);
  }
  static bool IsSelected(int year, int month, int day) {
    return GetSelectedYear() == year && GetSelectedMonth() == month && GetSelectedDay() == day;
  }

  // Sends the command on this thread while `drive` works on the dialog it opens from a
  // second thread; whatever the driver leaves open is cancelled, so a failure cannot hang.
  LRESULT WhileModal(UINT message, WPARAM command, const std::function<void()>& drive) {
    std::thread driver([&] {
      // A failed ASSERT inside drive leaves only drive itself, so the clean-up after it still
      // runs.
      drive();
      // Each round cancels one dialog that is still visible, so nested ones go one after another
      // until none is left or the ten seconds are over.
      WaitUntil([&] {
        HWND left = ThreadDialog([](HWND) { return true; });
        if (left != nullptr) PostMessageW(left, WM_COMMAND, IDCANCEL, 0);
        return left == nullptr;
      });
    });
    // The window belongs to this thread, so the call runs the window procedure directly and
    // returns only after the dialog it opened has closed. The driver must already be running by
    // then.
    LRESULT result = SendMessageW(window_, message, command, 0);
    // Joined before returning, because drive writes to the caller's local variables by reference
    // and the caller reads them next.
    driver.join();
    return result;
  }

  // As WhileModal, for a command whose dialog or box comes later, from a message posted to
  // the calendar: this thread goes on dispatching until the driver is done.
  void WhilePumping(UINT message, WPARAM command, const std::function<void()>& drive) {
    // Set by the driver and read by the pumping loop on the other thread, hence atomic.
    std::atomic<bool> done{false};
    std::thread driver([&] {
      drive();
      WaitUntil([&] {
        HWND left = ThreadDialog([](HWND) { return true; });
        if (left != nullptr) PostMessageW(left, WM_COMMAND, IDCANCEL, 0);
        return left == nullptr;
      });
      done = true;
    });
    SendMessageW(window_, message, command, 0);
    MSG msg;
    // The box comes from a posted message, so without this loop nobody would dispatch it and the
    // driver would wait in vain.
    while (!done) {
      while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
      Sleep(10);
    }
    driver.join();
  }

  // A dialog or message box of the calendar's thread.
  HWND ThreadDialog(const std::function<bool(HWND)>& match) const {
    DialogSearch search{&match, nullptr};
    EnumThreadWindows(thread_, MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }
  // Compares the whole caption, so a part of it does not match, and captions must fit in 63
  // characters. Returns null when no such dialog came within WaitUntil's ten seconds.
  HWND WaitForDialog(const wchar_t* title) const {
    HWND found = nullptr;
    WaitUntil([&] {
      found = ThreadDialog([&](HWND w) {
        wchar_t text[64];
        GetWindowTextW(w, text, 64);
        return wcscmp(text, title) == 0;
      });
      return found != nullptr;
    });
    return found;
  }
  // For boxes found by their owner instead of their caption: a refusal belongs to the jump dialog,
  // a failed toggle or a help error to the calendar window.
  HWND WaitForBox(HWND owner) const {
    HWND found = nullptr;
    WaitUntil([&] {
      found = ThreadDialog([&](HWND w) { return GetWindow(w, GW_OWNER) == owner; });
      return found != nullptr;
    });
    return found;
  }
  // Types the file's path into the open-file dialog of the calendar's thread and presses
  // OK, `title` given its caption; false when no dialog came.
  bool ChooseInOpenDialog(const fs::path& file, std::wstring* title = nullptr) const {
    HWND open = nullptr;
    WaitUntil([&] {  // the open-file dialog: its file name field
      open = ThreadDialog([](HWND w) {
        return GetDlgItem(w, 0x47C) != nullptr || GetDlgItem(w, 0x480) != nullptr;
      });
      return open != nullptr;
    });
    if (open == nullptr) return false;
    if (title != nullptr) {
      wchar_t text[64] = {};
      GetWindowTextW(open, text, 64);
      *title = text;
    }
    // Either identifier may be present, so they are tried in the same order as in the search
    // above.
    HWND name = GetDlgItem(open, 0x47C) != nullptr ? GetDlgItem(open, 0x47C) : GetDlgItem(open, 0x480);
    // The full path is entered, so the folder the dialog happens to show plays no part.
    SetWindowTextW(name, file.wstring().c_str());
    Press(open, IDOK);
    // The open dialog has the boxes' title: a box is the next dialog of that name.
    WaitUntil([&] { return !IsWindow(open) || !IsWindowVisible(open); });
    return true;
  }
  // The import's question read and answered; after Yes, its outcome read and closed.
  void AnswerImportQuestion(int answer, std::wstring& question, std::wstring* outcome = nullptr) const {
    HWND box = WaitForDialog(L"予定の取り込み");
    ASSERT_NE(box, nullptr);
    question = BoxText(box);
    Press(box, answer);
    // After No there is no second box, and waiting for one would cost the whole ten seconds.
    if (answer == IDNO) return;
    // The question and the outcome have the same caption. The question must be gone first, or the
    // next search would find it again.
    WaitUntil([&] { return !IsWindow(box); });
    HWND done = WaitForDialog(L"予定の取り込み");
    ASSERT_NE(done, nullptr);
    if (outcome != nullptr) *outcome = BoxText(done);
    Press(done, IDOK);
  }
  // The undo command as the system menu sends it; its box's text, the box closed.
  std::wstring UndoFromTheMenu() {
    std::wstring text;
    WhileModal(WM_SYSCOMMAND, IDM_UNDO_IMPORT, [&] {
      HWND box = WaitForDialog(L"取り込みを元に戻す");
      // When no box comes the text stays empty, and the caller's comparison fails as well.
      ASSERT_NE(box, nullptr);
      text = BoxText(box);
      Press(box, IDOK);
    });
    return text;
  }
  HWND Focus() const {
    // The driver runs on another thread, where GetFocus would not report the dialog's focus.
    // GetGUIThreadInfo can be asked about the other thread, but needs cbSize filled in.
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(thread_, &info);
    return info.hwndFocus;
  }
  // The focus on the control or on the edit inside a combo box.
  bool WaitForFocus(HWND dialog, int id) const {
    HWND control = GetDlgItem(dialog, id);
    return WaitUntil([&] {
      HWND f = Focus();
      return f != nullptr && (f == control || GetParent(f) == control);
    });
  }

  static std::wstring Text(HWND dialog, int id) {
    wchar_t text[1024] = {};
    GetDlgItemTextW(dialog, id, text, 1024);
    return text;
  }
  // A message box's whole text, however long.
  static std::wstring BoxText(HWND box) {
    HWND text = GetDlgItem(box, 0xFFFF);
    // One character more than the text leaves room for the terminating zero; the resize after it
    // cuts the string to what was really copied. A missing control gives an empty string.
    std::wstring out(static_cast<std::size_t>(GetWindowTextLengthW(text)) + 1, L'\0');
    out.resize(static_cast<std::size_t>(GetWindowTextW(text, out.data(), static_cast<int>(out.size()))));
    return out;
  }
  // Posted and not sent: a click that opens a box would otherwise hold the driver until that box
  // closes, and nobody would be left to close it. The effect comes later, so the caller has to
  // wait for it before reading anything.
  static void Press(HWND dialog, int id) { PostMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0); }
  // Sent straight to the control, so it is handled before the call returns and the changed text
  // can be read at once. The message loop is passed by, so no character message follows; this
  // suits arrow keys, not typing.
  static void Key(HWND control, WPARAM key) {
    SendMessageW(control, WM_KEYDOWN, key, 0);
    SendMessageW(control, WM_KEYUP, key, 0);
  }
  // Chooses calendar `index` by typing the first character of its name into the closed
  // list, as a user picks one entry (arrow keys would pass the eras in between).
  static void ChooseCalendar(HWND dialog, int index) {
    HWND list = GetDlgItem(dialog, IDC_JUMP_CALENDAR);
    // CB_GETLBTEXT takes no buffer size, so an entry must be shorter than 16 characters. The
    // choice works only while the first character leads to the wanted entry, which the check at
    // the end confirms.
    wchar_t name[16] = {};
    SendMessageW(list, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(name));
    SendMessageW(list, WM_CHAR, name[0], 0);
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), index);
  }
  // Replaces the text of an edit field as typing does; the month and day lists take
  // their text as it stands (they are read at OK).
  static void Type(HWND dialog, int id, const wchar_t* text) {
    if (id == IDC_JUMP_MONTH || id == IDC_JUMP_DAY) {
      SetDlgItemTextW(dialog, id, text);
      return;
    }
    HWND edit = GetDlgItem(dialog, id);
    // Moves the focus the way the dialog itself does, so the notifications that come with entering
    // and leaving a field are sent too.
    SendMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(edit), TRUE);
    // Selects the whole text, so the first character typed replaces it.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    // An empty text types no character that would replace the selection, so a backspace deletes
    // it.
    if (*text == L'\0') SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (const wchar_t* p = text; *p != L'\0'; ++p) SendMessageW(edit, WM_CHAR, *p, 0);
  }

  static FixtureFolder* folder_;
  static HWND window_;
  DWORD thread_ = 0;
};

FixtureFolder* CommandsWin32::folder_ = nullptr;
HWND CommandsWin32::window_ = nullptr;

// One line of input for the jump dialog and what must come of it. calendar is the index in the
// dialog's list, message a string resource, focus the control that has the focus after a refusal.
// y, m and d count only when focus is 0.
struct JumpCase {
  int calendar;
  const wchar_t *year, *month, *day, *offset;
  int message;  // 0: none
  int focus;    // 0: accepted
  int y, m, d;
};

TEST_F(CommandsWin32, JumpDialogRefusesWithTheRightTextAndFocusAndAcceptsTheRest) {
  // The first date accepted is 15 October 1582, and the focus goes to the part that is too early:
  // the 14th to the day, September to the month, 1581 to the year. An offset leading past 31
  // December 9999 or before the first date is refused at the offset. 3 May 1997 plus 100 days is
  // 28 to the end of May, 30 for June, 31 for July and 11 more: 11 August. Year 64 of era 3 is
  // still taken on 8 January 1989.
  const JumpCase cases[] = {
      {0, L"1582", L"10", L"14", L"0", 930, IDC_JUMP_DAY, 0, 0, 0},
      {0, L"1582", L"9", L"15", L"0", 930, IDC_JUMP_MONTH, 0, 0, 0},
      {0, L"1581", L"10", L"15", L"0", 930, IDC_JUMP_YEAR, 0, 0, 0},
      {0, L"1997", L"13", L"1", L"0", 0, IDC_JUMP_MONTH, 0, 0, 0},
      {0, L"1997", L"4", L"31", L"0", 0, IDC_JUMP_DAY, 0, 0, 0},
      {0, L"1997", L"", L"3", L"0", 0, IDC_JUMP_MONTH, 0, 0, 0},
      {0, L"1997", L"5", L"", L"0", 0, IDC_JUMP_DAY, 0, 0, 0},
      {0, L"9999", L"12", L"31", L"1", 931, IDC_JUMP_OFFSET, 0, 0, 0},
      {0, L"1582", L"10", L"15", L"-1", 932, IDC_JUMP_OFFSET, 0, 0, 0},
      {0, L"1997", L"5", L"3", L"100", 0, 0, 1997, 8, 11},
      {0, L"2000", L"1", L"1", L"-20000", 0, 0, 1945, 3, 30},
      {3, L"64", L"1", L"8", L"0", 0, 0, 1989, 1, 8},
  };
  YearCode() = 2;
  for (const JumpCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.calendar << " " << fs::path(c.year).string() << "/"
                                    << fs::path(c.month).string() << "/"
                                    << fs::path(c.day).string() << " + "
                                    << fs::path(c.offset).string());
    // No case leads to this date, so finding it still selected shows that a refused input changed
    // nothing.
    Select(2010, 6, 15);
    LRESULT handled = WhileModal(WM_SYSCOMMAND, IDM_JUMP, [&] {
      HWND dialog = WaitForDialog(kJumpTitle);
      ASSERT_NE(dialog, nullptr);
      ChooseCalendar(dialog, c.calendar);
      Type(dialog, IDC_JUMP_YEAR, c.year);
      Type(dialog, IDC_JUMP_MONTH, c.month);
      Type(dialog, IDC_JUMP_DAY, c.day);
      Type(dialog, IDC_JUMP_OFFSET, c.offset);
      Press(dialog, IDOK);
      // Some refusals come without a box and only move the focus; those have message 0 and are
      // checked below.
      if (c.message != 0) {
        HWND box = WaitForBox(dialog);
        ASSERT_NE(box, nullptr) << "no message box";
        EXPECT_EQ(BoxText(box), mirt::LoadWideString(c.message));
        Press(box, IDOK);
      }
      if (c.focus != 0) {
        EXPECT_TRUE(WaitForFocus(dialog, c.focus));
        // A box would have come before the focus moved.
        EXPECT_EQ(ThreadDialog([&](HWND w) { return GetWindow(w, GW_OWNER) == dialog; }), nullptr);
        EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays open";
        // A refusal leaves the dialog open, so the driver has to close it to let the sent command
        // return.
        Press(dialog, IDCANCEL);
      }
    });
    EXPECT_EQ(handled, 0);  // the window procedure's answer for a handled command
    if (c.focus == 0) {
      EXPECT_TRUE(IsSelected(c.y, c.m, c.d)) << GetSelectedYear() << "-" << GetSelectedMonth()
                                             << "-" << GetSelectedDay();
      EXPECT_EQ(GetSelectedWeekday(), WeekdayOf(c.y, c.m, c.d));
    } else {
      EXPECT_TRUE(IsSelected(2010, 6, 15));
    }
  }
}

TEST_F(CommandsWin32, JumpDialogOpensInTheSelectedEraAndTodayFillsInToday) {
  YearCode() = 0;
  Select(1997, 5, 3);
  const mirt::DaySection& day = *Globals().views.day;
  int todayEra = 0;
  // Today is whatever the calendar took at its start, so the expected era and year are computed
  // rather than written down.
  const int todayEraYear = GetEraYearOf(day.today.year, day.today.month, day.today.day, &todayEra);
  WhileModal(WM_SYSCOMMAND, IDM_JUMP, [&] {
    HWND dialog = WaitForDialog(kJumpTitle);
    ASSERT_NE(dialog, nullptr);
    HWND list = GetDlgItem(dialog, IDC_JUMP_CALENDAR);
    EXPECT_EQ(SendMessageW(list, CB_GETCOUNT, 0, 0), 6);
    // The list is in the order of the era numbers, so an era constant serves as index into it.
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), ERA_HEISEI);
    wchar_t name[16] = {};
    SendMessageW(list, CB_GETLBTEXT, ERA_HEISEI, reinterpret_cast<LPARAM>(name));
    EXPECT_STREQ(name, L"平成");
    // Heisei year 1 is 1989, so 1997 - 1988 gives 9.
    EXPECT_EQ(Text(dialog, IDC_JUMP_YEAR), L"9");
    EXPECT_EQ(Text(dialog, IDC_JUMP_MONTH), L"5");
    EXPECT_EQ(Text(dialog, IDC_JUMP_DAY), L"3");
    EXPECT_EQ(Text(dialog, IDC_JUMP_OFFSET), L"0");
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_JUMP_MONTH, CB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_JUMP_DAY, CB_GETCOUNT, 0, 0), 31);
    EXPECT_TRUE(WaitForFocus(dialog, IDC_JUMP_CALENDAR));
    // The focus notification gave the spin the era's range.
    int low = 0, high = 0;
    // The message carries pointers to local variables, which works because the dialog is in the
    // same process. Heisei ends with its year 31, hence the upper limit.
    SendDlgItemMessageW(dialog, IDC_JUMP_YEAR_SPIN, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                        reinterpret_cast<LPARAM>(&high));
    EXPECT_EQ(low, 1);
    EXPECT_EQ(high, 31);

    // Puts something other than 0 into the offset, so the later check shows that the button resets
    // it.
    Type(dialog, IDC_JUMP_OFFSET, L"12");
    // Sent and not posted, so the fields already hold today's date when the next lines read them.
    SendMessageW(GetDlgItem(dialog, IDC_JUMP_TODAY), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(list, CB_GETCURSEL, 0, 0), todayEra);
    EXPECT_EQ(Text(dialog, IDC_JUMP_YEAR), std::to_wstring(todayEraYear));
    EXPECT_EQ(Text(dialog, IDC_JUMP_MONTH), std::to_wstring(day.today.month));
    EXPECT_EQ(Text(dialog, IDC_JUMP_DAY), std::to_wstring(day.today.day));
    EXPECT_EQ(Text(dialog, IDC_JUMP_OFFSET), L"0");
    EXPECT_TRUE(WaitForFocus(dialog, IDC_JUMP_YEAR));
    Press(dialog, IDOK);
  });
  EXPECT_TRUE(IsSelected(day.today.year, day.today.month, day.today.day));
}

TEST_F(CommandsWin32, JumpCalendarListLowersTheYearForAnEraAndRaisesItForTheWesternCalendar) {
  YearCode() = 2;
  Select(1997, 5, 3);
  WhileModal(WM_SYSCOMMAND, IDM_JUMP, [&] {
    HWND dialog = WaitForDialog(kJumpTitle);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Text(dialog, IDC_JUMP_YEAR), L"1997");
    // The number is limited to the new calendar's range, not converted: 1997 is above the era's
    // last year and becomes 31. The way back raises 9 to 1582, the first western year.
    ChooseCalendar(dialog, ERA_HEISEI);
    EXPECT_EQ(Text(dialog, IDC_JUMP_YEAR), L"31");
    Type(dialog, IDC_JUMP_YEAR, L"9");
    ChooseCalendar(dialog, ERA_WESTERN);
    EXPECT_EQ(Text(dialog, IDC_JUMP_YEAR), L"1582");
    // The year spin follows the field and writes the field.
    Key(GetDlgItem(dialog, IDC_JUMP_YEAR), VK_UP);
    EXPECT_EQ(Text(dialog, IDC_JUMP_YEAR), L"1583");
    Press(dialog, IDCANCEL);
  });
}

TEST_F(CommandsWin32, JumpOffsetSpinsDownToMinus15000AndATypedOffsetGoesBeyond) {
  YearCode() = 2;
  Select(2000, 1, 1);
  WhileModal(WM_SYSCOMMAND, IDM_JUMP, [&] {
    HWND dialog = WaitForDialog(kJumpTitle);
    ASSERT_NE(dialog, nullptr);
    HWND offset = GetDlgItem(dialog, IDC_JUMP_OFFSET);
    Key(offset, VK_UP);
    EXPECT_EQ(Text(dialog, IDC_JUMP_OFFSET), L"1");
    // One step above the lower limit: the first key down reaches -15000 and the second leaves it
    // there. The limit holds for the spin only, as the typed -20000 is accepted and leads to 1945.
    Type(dialog, IDC_JUMP_OFFSET, L"-14999");
    Key(offset, VK_DOWN);
    EXPECT_EQ(Text(dialog, IDC_JUMP_OFFSET), L"-15000");
    Key(offset, VK_DOWN);
    EXPECT_EQ(Text(dialog, IDC_JUMP_OFFSET), L"-15000");
    Type(dialog, IDC_JUMP_OFFSET, L"-20000");
    Press(dialog, IDOK);
  });
  EXPECT_TRUE(IsSelected(1945, 3, 30));
}

TEST_F(CommandsWin32, JumpConvertsTheEraYearAgainAfterACorrectedDay) {
  YearCode() = 2;
  Select(2010, 6, 15);
  WhileModal(WM_SYSCOMMAND, IDM_JUMP, [&] {
    HWND dialog = WaitForDialog(kJumpTitle);
    ASSERT_NE(dialog, nullptr);
    // The era year 9 stands for 1997, whose April has no 31st. After the refusal the field must
    // still show 9 and not the converted 1997; the second OK then converts 9 once more and accepts
    // 30 April 1997.
    ChooseCalendar(dialog, ERA_HEISEI);
    Type(dialog, IDC_JUMP_YEAR, L"9");
    Type(dialog, IDC_JUMP_MONTH, L"4");
    Type(dialog, IDC_JUMP_DAY, L"31");
    Press(dialog, IDOK);
    EXPECT_TRUE(WaitForFocus(dialog, IDC_JUMP_DAY));
    EXPECT_EQ(Text(dialog, IDC_JUMP_YEAR), L"9");
    Type(dialog, IDC_JUMP_DAY, L"30");
    Press(dialog, IDOK);
  });
  EXPECT_TRUE(IsSelected(1997, 4, 30));
}

TEST_F(CommandsWin32, JumpCancelStillReloadsPublishesAndRepaints) {
  YearCode() = 2;
  Select(1997, 5, 3);  // the engine only: grid, published date and screen lag behind
  // Clears whatever waits to be repainted, so the region found at the end was invalidated by the
  // command.
  ValidateRect(window_, nullptr);
  WhileModal(WM_SYSCOMMAND, IDM_JUMP, [&] {
    HWND dialog = WaitForDialog(kJumpTitle);
    ASSERT_NE(dialog, nullptr);
    // A typed year that must have no effect, because the dialog is cancelled.
    Type(dialog, IDC_JUMP_YEAR, L"2003");
    Press(dialog, IDCANCEL);
  });
  EXPECT_TRUE(IsSelected(1997, 5, 3));
  // The day-off table and the first day's column belong to the selected month, so they show that
  // the grid was loaded again for May 1997.
  EXPECT_EQ(mirt::Calendar().grid.dayOffOverride.year, 1997);
  EXPECT_EQ(mirt::Calendar().grid.dayCell[1].column, WeekdayOf(1997, 5, 1));
  const DateRecord& published = Globals().views.day->selected;
  EXPECT_EQ(published.year * 10000 + published.month * 100 + published.day, 19970503);
  HRGN region = CreateRectRgn(0, 0, 0, 0);
  // GetUpdateRgn fills a region that must already exist, and with FALSE it does not erase the
  // background. The region's box has to cover the six week rows and the full width of the window.
  ASSERT_NE(GetUpdateRgn(window_, region, FALSE), NULLREGION);
  RECT box;
  GetRgnBox(region, &box);
  DeleteObject(region);
  const int top = Globals().views.style->headerHeight;
  EXPECT_LE(box.top, top);
  EXPECT_GE(box.bottom, top + 6 * Globals().cellHeight);
  EXPECT_EQ(box.left, 0);
  EXPECT_GE(box.right, Globals().clientWidth);
}

TEST_F(CommandsWin32, EditorCommandHandsTheDayFileToTheEditorWithQuotedPaths) {
  const fs::path editor = Program("my editor.exe");
  const fs::path& dir = folder_->Path();
  // The name follows from the choice and the date. Choice 2 counts years from 1900, so 1997 gives
  // ni970503 and 2001 gives ni1010503. Choices 0 and 1 write the month as one character, so
  // November is b and December is c. Choice 7 opens nothing.
  struct Case {
    int opt, year, month, day;
    const char* file;  // null: nothing is opened
  } cases[] = {
      {2, 1997, 5, 3, "nik dir\\ni970503.day"}, {2, 2001, 5, 3, "nik dir\\ni1010503.day"},
      {1, 1997, 11, 3, "bir dir\\birthdab.cal"}, {1, 1997, 9, 3, "bir dir\\birthda9.cal"},
      {7, 1997, 5, 3, nullptr},                  {3, 1997, 5, 3, "nik dir\\19970503.JNL"},
      {0, 1997, 5, 3, "sch dir\\sch19975.cal"},  {0, 2010, 12, 3, "sch dir\\sch2010c.cal"},
  };
  // The log is kept through the whole suite, so the count starts from what earlier tests left.
  std::size_t lines = RecordedLines(editor).size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.opt);
    Globals().views.path->editorFileChoice = c.opt;
    Select(c.year, c.month, c.day);
    // As a popup command it is not handled, whatever "opt" holds.
    SendMessageW(window_, WM_COMMAND, IDM_EDIT_FILE, 0);
    SendMessageW(window_, WM_SYSCOMMAND, IDM_EDIT_FILE, 0);
    if (c.file == nullptr) continue;  // the next case shows that nothing was started
    ASSERT_TRUE(WaitForLines(editor, lines + 1));
    const std::vector<std::string> recorded = RecordedLines(editor);
    // Exactly one new line: neither the popup command sent first nor a preceding case without a
    // file has started the editor.
    ASSERT_EQ(recorded.size(), lines + 1);
    lines = recorded.size();
    const std::string file = (dir / c.file).string();
    EXPECT_EQ(recorded.back(), "\"" + editor.string() + "\" \"" + file + "\"");
  }
  // Put back to the default, since the path section is shared with the later tests.
  Globals().views.path->editorFileChoice = 0;
}

TEST_F(CommandsWin32, MenuCommandsStartTheirSiblings) {
  Select(1997, 5, 3);
  // Both messages occur among the cases, as a command may come from the popup menu or from the
  // system menu. The neighbouring months keep the day: 3 May 1997 gives 3 April and 3 June.
  struct Case {
    UINT message;
    int command;
    const char* program;
    std::vector<std::wstring> arguments;
  } cases[] = {
      {WM_COMMAND, IDM_SCHEDULE, "Pelk.EXE", {L"1"}},
      {WM_SYSCOMMAND, IDM_YEARLY, "Pelk.EXE", {L"2"}},
      {WM_COMMAND, IDM_MONTHLY, "Pelk.EXE", {L"3"}},
      {WM_COMMAND, IDM_WEEKLY, "Pelk.EXE", {L"4"}},
      {WM_COMMAND, IDM_MONTHLY_LATER, "Pelk.EXE", {L"5"}},
      {WM_SYSCOMMAND, IDM_MONTHLY_EARLIER, "Pelk.EXE", {L"6"}},
      {WM_COMMAND, IDM_BIRTHDAY, "Dovn.EXE", {}},
      {WM_SYSCOMMAND, IDM_PREV_MONTH_CALENDAR, "Mirt.exe", {L"1997/04/03"}},
      {WM_SYSCOMMAND, IDM_NEXT_MONTH_CALENDAR, "Mirt.exe", {L"1997/06/03"}},
      {WM_SYSCOMMAND, IDM_OPTIONS, "MirtCust.EXE", {L"0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const fs::path program = Program(c.program);
    const std::size_t before = RecordedLines(program).size();
    SendMessageW(window_, c.message, c.command, 0);
    ASSERT_TRUE(WaitForLines(program, before + 1));
    // Compares the arguments after splitting, so the quoted program path in front does not matter
    // here.
    EXPECT_EQ(Arguments(RecordedLines(program).back()), c.arguments);
  }
  EXPECT_NE(mirt::Calendar().customizerProcess, nullptr);
  const DateRecord& published = Globals().views.day->selected;
  EXPECT_EQ(published.year * 10000 + published.month * 100 + published.day, 19970503);
}

TEST_F(CommandsWin32, DayOffCommandTogglesTheSelectedDay) {
  Select(1997, 5, 7);
  const mirt::DayOffTable& table = mirt::Calendar().grid.dayOffOverride;
  SendMessageW(window_, WM_COMMAND, IDM_DAY_OFF, 0);
  ASSERT_EQ(table.year, 1997);
  // The value after the first toggle, not the one before it. The second toggle must differ from it
  // and the third must bring it back; the fourth restores the day's original state.
  const char first = table.At(5, 7);
  EXPECT_TRUE(fs::exists(folder_->Path() / "DOff1997.cal"));
  SendMessageW(window_, WM_SYSCOMMAND, IDM_DAY_OFF, 0);
  EXPECT_NE(table.At(5, 7), first);
  SendMessageW(window_, WM_COMMAND, IDM_DAY_OFF, 0);
  EXPECT_EQ(table.At(5, 7), first);
  SendMessageW(window_, WM_COMMAND, IDM_DAY_OFF, 0);  // back as it was
}

std::string Narrow(const std::wstring& wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
  // n counts the terminating zero, so the string is made one shorter. The second call writes that
  // zero onto the string's own terminator.
  std::string out(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, out.data(), n, nullptr, nullptr);
  return out;
}

// A day of the import's range (ten days after the calendar's today) and its mark.
struct ImportDay {
  int year, month, day;
};

ImportDay DaysAfterToday(int days) {
  const DateRecord& today = Globals().views.day->today;
  // Goes through a running day number, so the ends of months and years need no care.
  const mirt::CivilDate c =
      mirt::CivilFromDays(mirt::DaysFromCivil(today.year, today.month, today.day) + days);
  return {c.year, c.month, c.day};
}

ImportDay TenDaysAfterToday() { return DaysAfterToday(10); }

// Searches by day number alone, so the grid must already show the month in question. A day the
// grid does not have counts as not marked.
bool Marked(int day) {
  const mirt::MonthGrid& grid = mirt::Calendar().grid;
  for (int i = 0; i < mirt::kGridCells; ++i)
    if (grid.cellDay[i] == day) return grid.cellMark[i] != 0;
  return false;
}

// Twenty rounds with 10 ms between them, so messages that are posted while earlier ones are
// handled are still dispatched. It waits about 200 ms in any case.
void PumpMessages() {
  MSG msg;
  for (int i = 0; i < 20; ++i) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Sleep(10);
  }
}

// The calendar of one event (and a broken one); the UID names the event, so each test
// imports an event of its own (the same UID again would update the first).
std::string ImportCalendarText(const ImportDay& d, const char* summary, bool withBrokenEvent,
                               const char* uid = "one@example.jp") {
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", d.year, d.month, d.day);
  std::string text = std::string("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:") + uid +
                     "\r\n"
                     "DTSTART;VALUE=DATE:" + std::string(date) + "\r\nSUMMARY:" + summary +
                     "\r\nEND:VEVENT\r\n";
  // The broken event's start is a bare year, which cannot be read as a date. It must be counted as
  // refused without keeping the good event out.
  if (withBrokenEvent)
    text += "BEGIN:VEVENT\r\nUID:broken@example.jp\r\nDTSTART:2026\r\nEND:VEVENT\r\n";
  return text + "END:VCALENDAR\r\n";
}

// There is one file per month, for example sch2010c.cal for December 2010. A file that does not
// exist reads as empty, so a search in it simply finds nothing.
std::string OneOffFile(const fs::path& dir, const ImportDay& d) {
  char name[32];
  std::snprintf(name, sizeof name, "sch%04d%c.cal", d.year, mirt::FormatMonthCharacter(d.month));
  std::ifstream in((dir / "sch dir" / name).string(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The files as Explorer hands them to a window it drops them on.
HGLOBAL DropOf(const std::vector<fs::path>& paths) {
  std::wstring files;
  for (const fs::path& p : paths) {
    files += p.wstring();
    files += L'\0';
  }
  // Each path ends with a zero, and one more zero ends the list. Without it the receiver would
  // read on past the last path.
  files += L'\0';
  HGLOBAL drop = GlobalAlloc(GHND, sizeof(DROPFILES) + files.size() * sizeof(wchar_t));
  auto* header = static_cast<DROPFILES*>(GlobalLock(drop));
  // pFiles is the distance from the start of the block to the list of names, which lies directly
  // behind the header. fWide says that the names are wide characters.
  header->pFiles = sizeof(DROPFILES);
  header->fWide = TRUE;
  std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), files.data(),
              files.size() * sizeof(wchar_t));
  GlobalUnlock(drop);
  return drop;
}

TEST_F(CommandsWin32, ImportFromTheSystemMenuAddsTheEntriesAndTheMarksFollow) {
  const ImportDay d = TenDaysAfterToday();
  Select(d.year, d.month, d.day);
  // Brings the grid to the selected month first; otherwise the next check could look at another
  // month's cells and prove nothing.
  RefreshDayMarks(Globals().views, mirt::Calendar().grid);
  ASSERT_FALSE(Marked(d.day));
  const fs::path ics = folder_->Path() / "from the phone.ics";
  folder_->Write("from the phone.ics", ImportCalendarText(d, "Menu import", true));
  std::wstring boxText, openTitle;
  WhileModal(WM_SYSCOMMAND, IDM_IMPORT, [&] {
    ASSERT_TRUE(ChooseInOpenDialog(ics, &openTitle));
    // A single line is below the limit at which the import asks, so the first box is already the
    // outcome.
    HWND box = WaitForDialog(L"予定の取り込み");
    ASSERT_NE(box, nullptr);
    boxText = BoxText(box);
    Press(box, IDOK);
  });
  EXPECT_EQ(openTitle, L"予定の取り込み");  // named after the command, not the system's 開く
  EXPECT_NE(boxText.find(L"取り込んだ予定 1件、既にあった予定 0件、取り込めなかった予定 1件。"),
            std::wstring::npos) << Narrow(boxText);
  EXPECT_NE(boxText.find(L"broken@example.jp: DTSTART"), std::wstring::npos);
  EXPECT_NE(OneOffFile(folder_->Path(), d).find("Menu import\r\n"), std::string::npos);
  PumpMessages();  // the reload every calendar is sent
  EXPECT_TRUE(Marked(d.day));
}

TEST_F(CommandsWin32, ADroppedIcsFileImportsTheSameWayAndOthersAreToldInOneBox) {
  const ImportDay d = TenDaysAfterToday();
  Select(d.year, d.month, d.day);
  folder_->Write("dropped.ics", ImportCalendarText(d, "Dropped entry", false, "dropped@example.jp"));
  // Holds a valid calendar text, so only its name can be the reason for refusing it.
  folder_->Write("dropped.txt", ImportCalendarText(d, "Not a calendar file", false, "text@example.jp"));
  folder_->Write("notes.doc", "not a calendar either");
  HGLOBAL drop = DropOf({folder_->Path() / "dropped.txt", folder_->Path() / "dropped.ics",
                         folder_->Path() / "notes.doc"});
  std::vector<std::wstring> boxTexts;
  WhileModal(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), [&] {
    for (int i = 0; i < 2; ++i) {
      HWND box = WaitForDialog(L"予定の取り込み");
      ASSERT_NE(box, nullptr) << "box " << i;
      boxTexts.push_back(BoxText(box));
      Press(box, IDOK);
      // Both boxes have the same caption, so the first must be gone before the next search, or it
      // would be read twice.
      WaitUntil([&] { return !IsWindow(box) || !IsWindowVisible(box); });
    }
  });
  ASSERT_EQ(boxTexts.size(), 2u);
  // First the files that are not calendars, both in one box; then the import's outcome.
  const std::wstring txt = (folder_->Path() / "dropped.txt").wstring();
  const std::wstring doc = (folder_->Path() / "notes.doc").wstring();
  EXPECT_EQ(boxTexts[0], txt + L" は iCalendar のファイルではありません。\r\n" + doc +
                             L" は iCalendar のファイルではありません。")
      << Narrow(boxTexts[0]);
  EXPECT_NE(boxTexts[1].find(L"取り込んだ予定 1件、既にあった予定 0件、取り込めなかった予定 0件。"),
            std::wstring::npos) << Narrow(boxTexts[1]);
  const std::string file = OneOffFile(folder_->Path(), d);
  EXPECT_NE(file.find("Dropped entry\r\n"), std::string::npos);
  EXPECT_EQ(file.find("Not a calendar file"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder_->Path() / "dropped.txt"));
}

// A missing file reads as empty, the same as one without content.
std::string FileBytes(const fs::path& file) {
  std::ifstream in(file.string(), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The system's words for access denied, in the language of the test's system, and the number.
std::wstring AccessDenied() {
  return GetACP() == 932 ? L"アクセスが拒否されました。 (5)" : L"Access denied. (5)";
}

bool ReadOnly(const fs::path& file) {
  const DWORD attributes = GetFileAttributesW(file.wstring().c_str());
  // The error value has every bit set, so without the first test a missing file would pass as
  // read-only.
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
}

TEST_F(CommandsWin32, AnImportIntoAReadOnlyScheduleFileSaysWhyAndLeavesIt) {
  const ImportDay d = DaysAfterToday(75);  // a month no other test writes
  char name[32];
  std::snprintf(name, sizeof name, "sch%04d%c.cal", d.year, mirt::FormatMonthCharacter(d.month));
  const fs::path file = folder_->Path() / "sch dir" / name;
  const std::string old = "1\r\nthe user's own entry\r\n";
  folder_->Write((fs::path("sch dir") / name).string(), old);
  // Set after the old content is written, since the attribute would refuse that write as well.
  SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
  folder_->Write("read-only.ics", ImportCalendarText(d, "Not written", false));
  std::wstring boxText;
  WhileModal(WM_SYSCOMMAND, IDM_IMPORT, [&] {
    ASSERT_TRUE(ChooseInOpenDialog(folder_->Path() / "read-only.ics"));
    HWND box = WaitForDialog(L"予定の取り込み");
    ASSERT_NE(box, nullptr);
    boxText = BoxText(box);
    Press(box, IDOK);
  });
  EXPECT_NE(boxText.find(AccessDenied()), std::wstring::npos) << Narrow(boxText);
  EXPECT_NE(boxText.find(mirt::WideFromSjis(name)), std::wstring::npos) << Narrow(boxText);
  EXPECT_EQ(FileBytes(file), old);
  // The attribute is checked as well as the bytes: the import must not have cleared it to get its
  // way.
  EXPECT_TRUE(ReadOnly(file));
  // Taken off again so that removing the folder at the end does not meet a read-only file.
  SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(CommandsWin32, ADayOffToggleOfAReadOnlyFileSaysWhyAndChangesNothing) {
  Select(1998, 4, 8);
  const fs::path file = folder_->Path() / "DOff1998.cal";
  std::string old;
  // The file has twelve lines of 31 characters, one line per month and one character per day.
  // April is all 1 and the rest 0, so reading the wrong line would show at 8 April.
  for (int m = 1; m <= 12; ++m) old += std::string(31, m == 4 ? '1' : '0') + "\r\n";
  folder_->Write("DOff1998.cal", old);
  SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_READONLY);
  RefreshDayMarks(Globals().views, mirt::Calendar().grid);
  const mirt::DayOffTable& table = mirt::Calendar().grid.dayOffOverride;
  // Shows that the table was read from the file just written, so a 1 after the failed toggle means
  // that nothing changed in memory either.
  ASSERT_EQ(table.At(4, 8), '1');
  std::wstring boxText;
  int boxes = 0;
  WhileModal(WM_COMMAND, IDM_DAY_OFF, [&] {
    HWND box = WaitForBox(window_);
    ASSERT_NE(box, nullptr);
    ++boxes;
    boxText = BoxText(box);
    Press(box, IDOK);
  });
  PumpMessages();
  EXPECT_EQ(boxes, 1);
  EXPECT_NE(boxText.find(AccessDenied()), std::wstring::npos) << Narrow(boxText);
  EXPECT_NE(boxText.find(L"DOff1998.cal"), std::wstring::npos) << Narrow(boxText);
  EXPECT_EQ(table.At(4, 8), '1');
  EXPECT_EQ(FileBytes(file), old);
  EXPECT_TRUE(ReadOnly(file));
  SetFileAttributesW(file.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The import's box words each refusal in the calendar's language: a Japanese calendar's
// in Japanese, an English calendar's in English, a broken file's reason too.
TEST_F(CommandsWin32, ImportBoxWordsTheReasonsInTheCalendarsLanguage) {
  const ImportDay d = DaysAfterToday(50);  // a day no other test writes
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", d.year, d.month, d.day);
  const std::string day = std::string("DTSTART;VALUE=DATE:") + date + "\r\n";
  // Three events are refused for different reasons: an unreadable start, an unknown time zone and
  // an unsupported rule. The last has no UID, and none has a title, so the box has to name them by
  // what there is.
  folder_->Write("reasons.ics",
                 "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:time@example.jp\r\nDTSTART:2026\r\n"
                 "END:VEVENT\r\nBEGIN:VEVENT\r\nUID:zone@example.jp\r\n"
                 "DTSTART;TZID=Nowhere/Land:20260105T100000\r\nEND:VEVENT\r\n"
                 "BEGIN:VEVENT\r\n" + day + "RRULE:FREQ=HOURLY\r\nEND:VEVENT\r\n"
                 "END:VCALENDAR\r\n");
  folder_->Write("broken.ics", "BEGIN:VEVENT\r\nEND:VEVENT\r\n");
  struct Language {
    int localeFlag;
    const wchar_t* caption;
    std::vector<std::wstring> reasons;  // of reasons.ics, then of broken.ics
  };
  // An event by its title and date (by its UID when it has neither).
  wchar_t iso[16];
  std::swprintf(iso, 16, L"%04d-%02d-%02d", d.year, d.month, d.day);
  const Language languages[] = {
      {0, L"予定の取り込み",
       {L"time@example.jp: DTSTART の「2026」が読めません。",
        L"「(無題)」(2026-01-05): 時間帯 Nowhere/Land はファイルに定義がなく、知らない時間帯です。",
        L"「(無題)」(" + std::wstring(iso) + L"): RRULE の FREQ=HOURLY には対応していません。",
        L"1 行目: VEVENT が VCALENDAR の外にあります。"}},
      {1, L"Import schedules",
       {L"time@example.jp: DTSTART '2026' cannot be read",
        L"\"(untitled)\" (2026-01-05): time zone Nowhere/Land is not defined in the file and not known",
        L"\"(untitled)\" (" + std::wstring(iso) + L"): RRULE FREQ=HOURLY is not supported",
        L"line 1: VEVENT outside a VCALENDAR"}},
  };
  // A reference to the calendar's live setting: assigning it switches the language for the next
  // box, and the old value must be put back for the later tests.
  int& localeFlag = Globals().views.mirt->localeFlag;
  const int before = localeFlag;
  for (const Language& language : languages) {
    localeFlag = language.localeFlag;
    std::vector<std::wstring> texts;
    WhileModal(WM_DROPFILES,
               reinterpret_cast<WPARAM>(DropOf({folder_->Path() / "reasons.ics",
                                                folder_->Path() / "broken.ics"})),
               [&] {
                 for (int box = 0; box < 2; ++box) {
                   HWND shown = WaitForDialog(language.caption);
                   ASSERT_NE(shown, nullptr);
                   texts.push_back(BoxText(shown));
                   Press(shown, IDOK);
                   // Both boxes of a round have the same caption, so the first must be destroyed
                   // before the second is looked for.
                   WaitUntil([&] { return !IsWindow(shown); });
                 }
               });
    ASSERT_EQ(texts.size(), 2u);
    for (std::size_t i = 0; i < language.reasons.size(); ++i) {
      // The first three reasons are expected in the box for reasons.ics, the fourth in the one for
      // broken.ics.
      const std::wstring& text = texts[i < 3 ? 0 : 1];
      EXPECT_NE(text.find(language.reasons[i]), std::wstring::npos)
          << language.localeFlag << ": " << Narrow(text);
    }
  }
  localeFlag = before;
}

// "2027年3月14日".
std::wstring DayWords(const ImportDay& d) {
  return std::to_wstring(d.year) + L"年" + std::to_wstring(d.month) + L"月" + std::to_wstring(d.day) + L"日";
}

// More than 20 lines: the box first says what the import would do and asks; No writes
// nothing, Yes imports.
TEST_F(CommandsWin32, ALargeImportAsksFirst) {
  const ImportDay d = DaysAfterToday(70);  // a day no other test writes
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", d.year, d.month, d.day);
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  // 21 events of one line each, one more than the 20 that pass without a question. All are on one
  // day, so the range in the question begins and ends with the same date.
  for (int i = 0; i < 21; ++i)
    text += "BEGIN:VEVENT\r\nUID:many-" + std::to_string(i) + "@example.jp\r\nDTSTART;VALUE=DATE:" +
            date + "\r\nSUMMARY:Many " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
  folder_->Write("many.ics", text + "END:VCALENDAR\r\n");
  // No comes first: had it written anything, the second question would no longer count 21 new
  // events.
  for (const int answer : {IDNO, IDYES}) {
    std::wstring question;
    WhileModal(WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({folder_->Path() / "many.ics"})),
               [&] { AnswerImportQuestion(answer, question); });
    EXPECT_NE(question.find(L"21 行の予定を書き込みます。取り込みますか?"), std::wstring::npos)
        << Narrow(question);
    // What it is about to do, not what it did: the events, the days and their range.
    EXPECT_NE(question.find(L"新しい予定 21件、更新する予定 0件、既にある予定 0件、取り込めない予定 0件。"),
              std::wstring::npos) << Narrow(question);
    EXPECT_NE(question.find(L"書き込む日は 1 日、" + DayWords(d) + L"から" + DayWords(d) + L"までです。"),
              std::wstring::npos) << Narrow(question);
    EXPECT_EQ(question.find(L"取り込んだ予定"), std::wstring::npos) << Narrow(question);
    const std::string file = OneOffFile(folder_->Path(), d);
    // After Yes the last event is looked for, so an import that stopped early would fail.
    if (answer == IDNO) EXPECT_EQ(file.find("Many 0"), std::string::npos);
    else EXPECT_NE(file.find("Many 20\r\n"), std::string::npos);
  }
}

// Every file of the schedule folder with its bytes, but the undo's own record.
std::map<std::string, std::string> ScheduleFolderBytes(const fs::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& f : fs::directory_iterator(dir / "sch dir"))
    if (f.path().filename() != "MirtImport.und") files[f.path().filename().string()] = FileBytes(f.path());
  return files;
}

// GetMenuState answers -1 when the entry is missing, which has all bits set and so counts as
// greyed too.
bool UndoGreyed(HWND window) {
  return (GetMenuState(GetSystemMenu(window, FALSE), IDM_UNDO_IMPORT, MF_BYCOMMAND) &
          (MF_GRAYED | MF_DISABLED)) != 0;
}

// The list window's lines, Shift-JIS; empty when it does not answer.
std::vector<std::string> ListLines() {
  mirt::ListProbe probe;
  HWND list = FindWindowW(mirt::kListClassW, nullptr);
  // The probe's address travels in the message, so the list window has to be one of this process.
  if (list == nullptr || SendMessageW(list, mirt::WM_LIST_PROBE, 0, reinterpret_cast<LPARAM>(&probe)) == 0)
    return {};
  return probe.lines;
}

bool ListHolds(const std::string& text) {
  const std::vector<std::string> lines = ListLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The menu's import of 25 events over five days into a month with the user's own entries:
// the question (No writes nothing, Yes imports), the marks and the list following, then the
// undo from the menu: every file back byte for byte, the marks and the list back, the entry
// greyed; an undo sent once more says there is nothing to undo.
TEST_F(CommandsWin32, TheMenusImportAsksThenItsUndoPutsEveryByteBackAndGreysItself) {
  const ImportDay first = DaysAfterToday(100);  // a month no other test writes
  // Starts at the 10th whatever day today is, so the five days stay within one month and one file.
  const ImportDay d = {first.year, first.month, 10};
  char name[32];
  std::snprintf(name, sizeof name, "sch%04d%c.cal", d.year, mirt::FormatMonthCharacter(d.month));
  // One entry on the first imported day and one after the last, so the import has to add to an
  // existing day and insert new days before a later one.
  folder_->Write((fs::path("sch dir") / name).string(), ":10\r\nmine\r\n:20\r\nlater\r\n");
  std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
  for (int i = 0; i < 25; ++i) {
    char date[16];
    // i / 5 puts five events on each day: 0 to 4 on the 10th, 5 to 9 on the 11th, up to 20 to 24
    // on the 14th.
    std::snprintf(date, sizeof date, "%04d%02d%02d", d.year, d.month, d.day + i / 5);
    text += "BEGIN:VEVENT\r\nUID:undo-" + std::to_string(i) + "@example.jp\r\nDTSTART;VALUE=DATE:" +
            date + "\r\nSUMMARY:Undo me " + std::to_string(i) + "\r\nEND:VEVENT\r\n";
  }
  const fs::path ics = folder_->Path() / "undo me.ics";
  folder_->Write("undo me.ics", text + "END:VCALENDAR\r\n");
  Select(d.year, d.month, d.day);
  mirt::EnableListProbe(true);
  mirt::ShowListWindow(1);
  ASSERT_TRUE(WaitUntil([] {
    // WaitUntil only sleeps between its tries. The windows belong to this thread, so the condition
    // itself has to dispatch their messages or the list would never fill.
    PumpMessages();
    return ListHolds("mine");
  }));
  const auto before = ScheduleFolderBytes(folder_->Path());
  // An earlier test's import may have left a record. Answering No must leave it as it is, so it is
  // compared by content and not expected to be missing.
  const auto record = FileBytes(folder_->Path() / "sch dir" / "MirtImport.und");
  // The next day is used because the 10th is already marked by the user's own entry.
  ASSERT_FALSE(Marked(d.day + 1));

  for (const int answer : {IDNO, IDYES}) {
    std::wstring question, outcome;
    WhileModal(WM_SYSCOMMAND, IDM_IMPORT, [&] {
      ASSERT_TRUE(ChooseInOpenDialog(ics));
      AnswerImportQuestion(answer, question, &outcome);
    });
    EXPECT_NE(question.find(L"新しい予定 25件、更新する予定 0件、既にある予定 0件、取り込めない予定 0件。"),
              std::wstring::npos) << Narrow(question);
    const ImportDay last = {d.year, d.month, d.day + 4};
    EXPECT_NE(question.find(L"書き込む日は 5 日、" + DayWords(d) + L"から" + DayWords(last) + L"までです。"),
              std::wstring::npos) << Narrow(question);
    EXPECT_NE(question.find(L"25 行の予定を書き込みます。取り込みますか?"), std::wstring::npos);
    PumpMessages();
    if (answer == IDNO) {
      EXPECT_EQ(ScheduleFolderBytes(folder_->Path()), before);
      EXPECT_EQ(FileBytes(folder_->Path() / "sch dir" / "MirtImport.und"), record);
      EXPECT_FALSE(Marked(d.day + 1));
    } else {
      EXPECT_NE(outcome.find(L"取り込んだ予定 25件、既にあった予定 0件、取り込めなかった予定 0件。"),
                std::wstring::npos) << Narrow(outcome);
    }
  }
  // The reload every calendar is sent: the marks, the list and the menu's entry follow.
  EXPECT_TRUE(WaitUntil([&] {
    PumpMessages();
    return Marked(d.day + 1) && ListHolds("Undo me 0");
  }));
  EXPECT_FALSE(UndoGreyed(window_));

  std::wstring undoText = UndoFromTheMenu();
  // The month's file and the import's ledger.
  EXPECT_EQ(undoText, L"2 個のファイルを取り込む前の内容に戻しました。") << Narrow(undoText);
  EXPECT_EQ(ScheduleFolderBytes(folder_->Path()), before);
  EXPECT_TRUE(WaitUntil([&] {
    PumpMessages();
    return !Marked(d.day + 1) && !ListHolds("Undo me 0") && ListHolds("mine");
  }));
  // The 10th keeps its mark because the user's own entry is still there.
  EXPECT_TRUE(Marked(d.day));
  EXPECT_TRUE(UndoGreyed(window_));

  // Sent again all the same (no menu offers it now): nothing to undo, nothing written.
  undoText = UndoFromTheMenu();
  EXPECT_EQ(undoText, L"元に戻せる取り込みはありません。");
  EXPECT_EQ(ScheduleFolderBytes(folder_->Path()), before);
  // Closes the list and turns the probe off, so that the next tests start without either.
  mirt::EnableListProbe(false);
  PostMessageW(FindWindowW(mirt::kListClassW, nullptr), WM_CLOSE, 0, 0);
  PumpMessages();
}

// A file changed after the import (an editor's save on an imported day) keeps that change:
// the undo takes out exactly the import's lines and says so. The entry follows the record
// when the menu opens, whoever removed it.
TEST_F(CommandsWin32, AnUndoAfterAnEditorsSaveKeepsTheSavedLineAndSaysSo) {
  const ImportDay first = DaysAfterToday(130);  // a month no other test writes
  const ImportDay d = {first.year, first.month, 5};
  char name[32];
  std::snprintf(name, sizeof name, "sch%04d%c.cal", d.year, mirt::FormatMonthCharacter(d.month));
  const fs::path file = folder_->Path() / "sch dir" / name;
  folder_->Write((fs::path("sch dir") / name).string(), ":5\r\nmine\r\n");
  folder_->Write("edited.ics", ImportCalendarText(d, "Imported line", false, "edited@example.jp"));
  Select(d.year, d.month, d.day);
  WhileModal(WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf({folder_->Path() / "edited.ics"})), [&] {
    HWND box = WaitForDialog(L"予定の取り込み");
    ASSERT_NE(box, nullptr);
    Press(box, IDOK);
  });
  // The imported line goes behind the existing one under the same day heading, with no second
  // heading.
  ASSERT_EQ(FileBytes(file), ":5\r\nmine\r\nImported line\r\n");
  PumpMessages();
  EXPECT_FALSE(UndoGreyed(window_));
  // The editor's save: a line of its own on the imported day.
  folder_->Write((fs::path("sch dir") / name).string(), ":5\r\nmine\r\nImported line\r\nPelk line\r\n");
  // The file no longer matches what the import wrote, so it cannot simply be put back: that would
  // lose the editor's line. Only the imported line is taken out.
  std::wstring undoText = UndoFromTheMenu();
  EXPECT_NE(undoText.find(L"1 個のファイルは取り込んだ後に変更されていたので、取り込んだ 1 行だけを取り除き、"
                          L"ほかの変更はそのまま残しました。"),
            std::wstring::npos) << Narrow(undoText);
  EXPECT_EQ(FileBytes(file), ":5\r\nmine\r\nPelk line\r\n");
  PumpMessages();
  EXPECT_TRUE(UndoGreyed(window_));

  // A record that appears (another program's import) enables the entry as the menu opens;
  // one removed greys it again.
  const fs::path record = folder_->Path() / "sch dir" / "MirtImport.und";
  // The record lists a file with its content before and after an import. It is written by hand
  // here, past the calendar, which learns of it only when the menu opens.
  folder_->Write("sch dir/MirtImport.und", mirt::ical::WriteUndoRecord({{name, ":5\r\nmine\r\n", ":5\r\nmine\r\nPelk line\r\n"}}));
  HMENU system = GetSystemMenu(window_, FALSE);
  // Sent directly, as the system does before it shows the window's own menu, so no menu has to be
  // opened. The high word TRUE marks it as the window menu.
  SendMessageW(window_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(system), MAKELPARAM(0, TRUE));
  EXPECT_FALSE(UndoGreyed(window_));
  fs::remove(record);
  SendMessageW(window_, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(system), MAKELPARAM(0, TRUE));
  EXPECT_TRUE(UndoGreyed(window_));
}

TEST_F(CommandsWin32, ExportDialogWritesTheChosenKindsAndRangeForAParser) {
  const ImportDay d = DaysAfterToday(40);  // a day no other test writes
  char day[16];
  std::snprintf(day, sizeof day, "%04d-%02d-%02d", d.year, d.month, d.day);
  const ImportDay e = DaysAfterToday(60);  // twenty days: a solar term and moon phases
  char last[16];
  std::snprintf(last, sizeof last, "%04d-%02d-%02d", e.year, e.month, e.day);
  char name[32];
  std::snprintf(name, sizeof name, "sch dir/sch%04d%c.cal", d.year, mirt::FormatMonthCharacter(d.month));
  std::string entryLine = ":" + std::to_string(d.day) + "\r\nExported entry\r\n";
  {
    // Appends, because another test may already have written to this month's file. The braces
    // close the stream, and so flush it, before the export reads the file.
    std::ofstream f((folder_->Path() / name).string(), std::ios::binary | std::ios::app);
    f << entryLine;
  }
  const fs::path target = folder_->Path() / "exported.ics";
  const DateRecord& today = Globals().views.day->today;
  std::wstring from, to, boxText, saveTitle;
  // Each starts with the opposite of what is expected, so a value that was never read from the
  // dialog fails the check.
  bool holidaysChecked = false, rokuyouChecked = true, koyomiChecked = true;
  WhileModal(WM_SYSCOMMAND, IDM_EXPORT, [&] {
    HWND dialog = WaitForDialog(L"予定の書き出し");
    ASSERT_NE(dialog, nullptr);
    from = Text(dialog, IDC_EXPORT_FROM);
    to = Text(dialog, IDC_EXPORT_TO);
    holidaysChecked = IsDlgButtonChecked(dialog, IDC_EXPORT_HOLIDAYS) == BST_CHECKED;
    rokuyouChecked = IsDlgButtonChecked(dialog, IDC_EXPORT_ROKUYOU) == BST_CHECKED;
    koyomiChecked = IsDlgButtonChecked(dialog, IDC_EXPORT_KOYOMI) == BST_CHECKED;
    // schedules and the koyomi, over the day itself
    Press(dialog, IDC_EXPORT_HOLIDAYS);
    Press(dialog, IDC_EXPORT_BIRTHDAYS);
    Press(dialog, IDC_EXPORT_KOYOMI);
    // Widens character by character, which is right for the digits and hyphens of a date.
    const std::wstring wideDay(day, day + 10), wideLast(last, last + 10);
    SetDlgItemTextW(dialog, IDC_EXPORT_FROM, wideDay.c_str());
    SetDlgItemTextW(dialog, IDC_EXPORT_TO, wideLast.c_str());
    // The clicks are only posted, so OK must wait until they have taken effect.
    WaitUntil([&] {
      return IsDlgButtonChecked(dialog, IDC_EXPORT_BIRTHDAYS) != BST_CHECKED &&
             IsDlgButtonChecked(dialog, IDC_EXPORT_KOYOMI) == BST_CHECKED;
    });
    Press(dialog, IDOK);
    HWND save = nullptr;
    WaitUntil([&] {
      save = ThreadDialog([&](HWND w) {
        return w != dialog && (GetDlgItem(w, 0x47C) != nullptr || GetDlgItem(w, 0x480) != nullptr);
      });
      return save != nullptr;
    });
    ASSERT_NE(save, nullptr);
    wchar_t title[64] = {};
    GetWindowTextW(save, title, 64);
    saveTitle = title;
    HWND field = GetDlgItem(save, 0x47C) != nullptr ? GetDlgItem(save, 0x47C) : GetDlgItem(save, 0x480);
    SetWindowTextW(field, target.wstring().c_str());
    Press(save, IDOK);
    WaitUntil([&] { return !IsWindow(save) || !IsWindowVisible(save); });
    HWND box = nullptr;
    WaitUntil([&] {
      // The box has the same caption as the export dialog and the save dialog, so both are
      // excluded by handle, and a window with the start date field is passed over too.
      box = ThreadDialog([&](HWND w) {
        wchar_t title[64];
        GetWindowTextW(w, title, 64);
        return w != dialog && w != save && wcscmp(title, L"予定の書き出し") == 0 &&
               GetDlgItem(w, IDC_EXPORT_FROM) == nullptr;
      });
      return box != nullptr;
    });
    ASSERT_NE(box, nullptr);
    boxText = BoxText(box);
    Press(box, IDOK);
  });
  // the defaults: this year to two years ahead, holidays on, rokuyou off
  wchar_t expectedFrom[16], expectedTo[16];
  std::swprintf(expectedFrom, 16, L"%04d-01-01", today.year);
  std::swprintf(expectedTo, 16, L"%04d-12-31", today.year + 2);
  EXPECT_EQ(from, expectedFrom);
  EXPECT_EQ(to, expectedTo);
  EXPECT_TRUE(holidaysChecked);
  EXPECT_FALSE(rokuyouChecked);
  EXPECT_FALSE(koyomiChecked);
  EXPECT_EQ(saveTitle, L"予定の書き出し");  // named after the command, not the system's
  EXPECT_NE(boxText.find(L"書き出しました:"), std::wstring::npos) << Narrow(boxText);
  std::ifstream in(target.string(), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::vector<mirt::ical::Component> calendars;
  mirt::ical::Reason problem;
  ASSERT_TRUE(mirt::ical::ReadCalendars(bytes, calendars, problem))
      << static_cast<int>(problem.code);
  std::vector<std::string> summaries, uids;
  for (const mirt::ical::Component& c : calendars[0].children) {
    if (c.name != "VEVENT") continue;
    summaries.push_back(c.Find("SUMMARY")->value);
    uids.push_back(c.Find("UID")->value);
  }
  EXPECT_NE(std::find(summaries.begin(), summaries.end(), "Exported entry"), summaries.end());
  // The holidays were unticked, so no UID may begin with their prefix; rfind with position 0 tests
  // only the beginning.
  for (const std::string& uid : uids) EXPECT_EQ(uid.rfind("holiday-", 0), std::string::npos) << uid;
  const auto kindOf = [&](const char* prefix) {
    return std::count_if(uids.begin(), uids.end(),
                         [&](const std::string& u) { return u.rfind(prefix, 0) == 0; });
  };
  // The range covers 21 days. Solar terms are about 15 days apart and the moon's quarters about 7,
  // so at least one and two must fall into it.
  EXPECT_GE(kindOf("term-"), 1);  // the koyomi asked for: 節気 and the moon's phases
  EXPECT_GE(kindOf("moon-"), 2);
}

TEST_F(CommandsWin32, IdentifiersWithoutActionAndStandardCommandsAreLeftToTheDefault) {
  // False means that the dispatcher did nothing and the window procedure is to pass the command on
  // to the system's default handling.
  for (int id : {106, 107, 108, 109, 110, 111, 112, 902}) {
    EXPECT_FALSE(mirt::DispatchSystemCommand(window_, id)) << id;
    EXPECT_FALSE(mirt::DispatchPopupCommand(window_, id)) << id;
  }
  EXPECT_FALSE(mirt::DispatchPopupCommand(window_, IDM_EDIT_FILE));
  // The system's commands with its own low four bits set too (the keyboard's move and size).
  for (WPARAM id : {SC_CLOSE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MOVE | 2, SC_SIZE | 9}) {
    EXPECT_FALSE(mirt::DispatchSystemCommand(window_, static_cast<unsigned>(id))) << id;
  }
}

TEST_F(CommandsWin32, AboutBoxShowsNameAndVersionAndEscapeClosesIt) {
  LRESULT handled = WhileModal(WM_SYSCOMMAND, IDM_ABOUT, [&] {
    HWND box = WaitForDialog(kAboutTitle);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(GetWindow(box, GW_OWNER), window_);
    EXPECT_EQ(Text(box, IDC_ABOUT_NAME), L"Mirt95");
    EXPECT_EQ(Text(box, IDC_ABOUT_VERSION), L"ﾊﾞｰｼﾞｮﾝ " MIRT_VERSION_TEXT);
    HWND picture = nullptr;
    EnumChildWindows(box, FindPicture, reinterpret_cast<LPARAM>(&picture));
    EXPECT_NE(picture, nullptr) << "no bitmap";
    // Escape, as the keyboard gives it to the focused OK button.
    HWND ok = GetDlgItem(box, IDOK);
    // Posted and not sent: the dialog's message loop turns Escape into a cancel, and a message
    // sent to the button would go past that loop.
    PostMessageW(ok, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
  });
  EXPECT_EQ(handled, 0);
}

// A dialog as its template builds it: a procedure that sets no focus, so no button has
// been made the default by the focus.
INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM) { return FALSE; }

// style is compared only in the bits of styleMask, so other bits may differ. A width of 0 leaves
// out the whole comparison of place and size.
struct ControlSpec {
  int id;  // -1: a static found by its text
  const wchar_t* className;
  const wchar_t* text;
  DWORD styleMask, style;
  int x, y, width, height;  // dialog units; height 0: not compared (combo boxes, spin buddies)
};

HWND FindControl(HWND dialog, const ControlSpec& spec) {
  for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t name[32] = {}, text[64] = {};
    GetClassNameW(child, name, 32);
    GetWindowTextW(child, text, 64);
    // Class names are compared without regard to case, as Windows treats them. The first child
    // that fits is taken.
    if (_wcsicmp(name, spec.className) != 0) continue;
    if (spec.id != -1 ? GetDlgCtrlID(child) == spec.id : wcscmp(text, spec.text) == 0) return child;
  }
  return nullptr;
}

// Builds the dialog without running it, compares frame, styles, texts and places, and destroys it
// again. All bits of style and exStyle must be set and none of notStyle and notExStyle.
void ExpectTemplate(const wchar_t* name, DWORD style, DWORD notStyle, DWORD exStyle,
                    DWORD notExStyle, const std::vector<ControlSpec>& controls) {
  SCOPED_TRACE(fs::path(name).string());
  HWND dialog = CreateDialogIndirectParamW(Globals().instance, mirt::FamilyDialog(name, 0), nullptr,
                                           PlainDialogProc, 0);
  ASSERT_NE(dialog, nullptr);
  const DWORD dialogStyle = GetWindowLongW(dialog, GWL_STYLE);
  const DWORD dialogExStyle = GetWindowLongW(dialog, GWL_EXSTYLE);
  EXPECT_EQ(dialogStyle & style, style);
  EXPECT_EQ(dialogStyle & notStyle, 0u);
  EXPECT_EQ(dialogExStyle & exStyle, exStyle);
  EXPECT_EQ(dialogExStyle & notExStyle, 0u);
  for (const ControlSpec& spec : controls) {
    SCOPED_TRACE(testing::Message() << spec.id << " " << fs::path(spec.text).string());
    HWND control = FindControl(dialog, spec);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(GetWindowLongW(control, GWL_STYLE) & spec.styleMask, spec.style);
    wchar_t text[64] = {};
    GetWindowTextW(control, text, 64);
    EXPECT_STREQ(text, spec.text);
    if (spec.width == 0) continue;
    // Place and size are converted apart, as the dialog manager does.
    RECT expected{spec.x, spec.y, spec.width, spec.height};
    MapDialogRect(dialog, &expected);
    RECT actual;
    GetWindowRect(control, &actual);
    // The window rectangle is in screen coordinates, while the expected one counts from the
    // dialog's client area. The 2 converts both corners.
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&actual), 2);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    // expected.right and expected.bottom hold a width and a height here, not edges, so they are
    // compared with differences.
    EXPECT_EQ(actual.right - actual.left, expected.right);
    if (spec.height != 0) {
      EXPECT_EQ(actual.bottom - actual.top, expected.bottom);
    }
  }
  DestroyWindow(dialog);
}

TEST_F(CommandsWin32, DialogTemplatesHaveTheirFramesControlsAndPlaces) {
  const DWORD kButton = BS_TYPEMASK | WS_TABSTOP | WS_GROUP;
  // (The edit control trades its WS_BORDER for a client edge.)
  const DWORD kEdit = ES_MULTILINE | ES_RIGHT | ES_NUMBER | WS_TABSTOP;
  // CBS_DROPDOWNLIST is 3 and CBS_DROPDOWN is 2, so the one constant as a mask tells the two kinds
  // of combo box apart.
  const DWORD kCombo = CBS_DROPDOWNLIST | WS_TABSTOP;
  // The mask has UDS_SETBUDDYINT and the expected style does not, so a spin that writes into its
  // field by itself fails the check.
  const DWORD kSpin = UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_SETBUDDYINT;
  const DWORD kSpinStyle = UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS;
  ExpectTemplate(
      L"JUMPDLG", WS_POPUP | WS_CAPTION, WS_SYSMENU, 0, WS_EX_DLGMODALFRAME,
      {
          {IDC_JUMP_CALENDAR, L"ComboBox", L"", kCombo, CBS_DROPDOWNLIST | WS_TABSTOP,
           4, 10, 33, 0},
          {IDC_JUMP_YEAR, L"Edit", L"", kEdit, ES_MULTILINE | ES_RIGHT | ES_NUMBER | WS_TABSTOP,
           0, 0, 0, 0},
          {IDC_JUMP_YEAR_SPIN, UPDOWN_CLASSW, L"SpinYear", kSpin, kSpinStyle, 0, 0, 0, 0},
          {-1, L"Static", L"年", 0, 0, 77, 12, 9, 8},
          {IDC_JUMP_MONTH, L"ComboBox", L"", kCombo, CBS_DROPDOWN | WS_TABSTOP,
           88, 10, 29, 0},
          {-1, L"Static", L"月", 0, 0, 118, 12, 9, 8},
          {IDC_JUMP_DAY, L"ComboBox", L"", kCombo, CBS_DROPDOWN | WS_TABSTOP,
           129, 10, 29, 0},
          {-1, L"Static", L"＋", 0, 0, 88, 37, 9, 8},
          {IDC_JUMP_OFFSET, L"Edit", L"", kEdit, ES_MULTILINE | ES_RIGHT | WS_TABSTOP, 0, 0, 0, 0},
          {IDC_JUMP_OFFSET_SPIN, UPDOWN_CLASSW, L"SpinNissu", kSpin, kSpinStyle, 0, 0, 0, 0},
          {IDC_JUMP_TODAY, L"Button", L"今日(&T)", kButton, BS_PUSHBUTTON | WS_TABSTOP,
           12, 63, 40, 14},
          {IDOK, L"Button", L"OK", kButton, BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,
           78, 63, 40, 14},
          {IDCANCEL, L"Button", L"ｷｬﾝｾﾙ", kButton, BS_PUSHBUTTON | WS_TABSTOP,
           122, 63, 40, 14},
      });
  // OK is expected as an ordinary push button, not the default one, which only shows because
  // PlainDialogProc lets no focus change the style.
  ExpectTemplate(L"ABOUTDLG", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, WS_EX_DLGMODALFRAME, 0,
                 {
                     {-1, L"Static", L"Mirt95", 0, 0, 41, 8, 59, 9},
                     {-1, L"Static", L"ﾊﾞｰｼﾞｮﾝ", 0, 0, 41, 21, 69, 8},
                     {IDOK, L"Button", L"OK", BS_TYPEMASK, BS_PUSHBUTTON, 177, 140, 40, 14},
                 });
}

TEST_F(CommandsWin32, HelpWithoutHelpFileOpensTheShippedPage) {
  ASSERT_FALSE(fs::exists(folder_->Path() / "mirt95.hlp"));
  const fs::path handler = Program("help handler.exe");
  const std::wstring page = (folder_->Path() / "mirt95.html").wstring();
  // F1, then the help command of the system menu.
  SendMessageW(window_, WM_KEYDOWN, VK_F1, 0);
  // The counts begin at zero, which holds as long as no earlier test has opened help with this
  // handler.
  ASSERT_TRUE(WaitForLines(handler, 1));
  SendMessageW(window_, WM_SYSCOMMAND, IDM_HELP, 0);
  ASSERT_TRUE(WaitForLines(handler, 2));
  for (const std::string& line : RecordedLines(handler)) {
    EXPECT_EQ(Arguments(line), std::vector<std::wstring>{page}) << line;
  }
}

TEST_F(CommandsWin32, HelpThatCannotBeOpenedSaysSoWithItsPath) {
  const fs::path page = folder_->Path() / "mirt95.html";
  // The page is renamed to this for the cases without a page, and back afterwards.
  const fs::path aside = folder_->Path() / "mirt95.html.aside";
  const std::wstring handler = (folder_->Path() / "help handler.exe").wstring();
  const std::wstring failing = folder_->StandIn("failing viewer.exe").wstring();
  const struct {
    const char* what;
    std::wstring handler;
    bool pageThere;
    UINT message;  // the help command of the system menu, or F1
  } cases[] = {
      {"no program to open the page", (folder_->Path() / "no such viewer.exe").wstring(), true,
       WM_SYSCOMMAND},
      {"no page", handler, false, WM_SYSCOMMAND},
      {"no page, F1", handler, false, WM_KEYDOWN},
      // A program that starts but ends at once without opening the page (a browser
      // launcher that finds no browser): told as well, not left silent.
      {"a program that cannot open the page", failing, true, WM_SYSCOMMAND},
      {"a program that cannot open the page, F1", failing, true, WM_KEYDOWN},
  };
  for (const auto& c : cases) {
    SetEnvironmentVariableW(L"MIRT_HELP_HANDLER", c.handler.c_str());
    if (!c.pageThere) fs::rename(page, aside);
    std::wstring text;
    // WhilePumping and not WhileModal, because the box may come only after the sent message has
    // returned.
    WhilePumping(c.message, c.message == WM_KEYDOWN ? VK_F1 : IDM_HELP, [&] {
      HWND box = WaitForBox(window_);
      ASSERT_NE(box, nullptr) << c.what;
      wchar_t shown[1024] = {};
      GetDlgItemTextW(box, 0xFFFF, shown, 1024);
      text = shown;
      Press(box, IDOK);
    });
    // The page is put back before the checks, so the next case and the last part of the test find
    // it.
    if (!c.pageThere) fs::rename(aside, page);
    EXPECT_NE(text.find(L"ヘルプを開けませんでした"), std::wstring::npos) << c.what;
    EXPECT_NE(text.find(page.wstring()), std::wstring::npos) << c.what << ": " << Slash(page);
    // The reason is the same in all cases, also where the program did start: the system's text for
    // a file that was not found.
    EXPECT_NE(text.find(mirt::test::SystemMessage(ERROR_FILE_NOT_FOUND)), std::wstring::npos)
        << c.what << ": " << Narrow(text);
  }
  SetEnvironmentVariableW(L"MIRT_HELP_HANDLER", handler.c_str());
  // F1 reaches the same help: with the page and its handler back, no box.
  const std::size_t before = RecordedLines(Program("help handler.exe")).size();
  SendMessageW(window_, WM_KEYDOWN, VK_F1, 0);
  EXPECT_TRUE(WaitForLines(Program("help handler.exe"), before + 1));
  EXPECT_EQ(ThreadDialog([](HWND) { return true; }), nullptr);
}

// The print dialog starts from the choices kept in Mirt.ini and keeps what was printed
// with; without a printer (Wine here has none unless a print queue is set up), printing
// says so in one box.
TEST_F(CommandsWin32, PrintDialogOffersTheKeptChoicesAndWithoutAPrinterSaysSo) {
  // Kept choices that differ from a plain first start, so the dialog has to have read them: four
  // months, lunar dates on, colour off. Nothing is kept for the rokuyou, which must then be
  // ticked.
  const char* ini = Globals().views.path->calendarIni;
  WritePrivateProfileStringA("print", "range", "1", ini);
  WritePrivateProfileStringA("print", "months", "4", ini);
  WritePrivateProfileStringA("print", "lunar", "1", ini);
  WritePrivateProfileStringA("print", "color", "0", ini);
  bool months = false, lunar = false, monochrome = false, rokuyou = false;
  // The printer's name starts as a question mark, so an empty name afterwards was really read from
  // the dialog.
  std::wstring count, printer = L"?", boxText;
  WhileModal(WM_SYSCOMMAND, IDM_PRINT, [&] {
    HWND dialog = WaitForDialog(L"印刷");
    ASSERT_NE(dialog, nullptr);
    months = IsDlgButtonChecked(dialog, IDC_PRINT_MONTHS) == BST_CHECKED;
    lunar = IsDlgButtonChecked(dialog, IDC_PRINT_LUNAR) == BST_CHECKED;
    rokuyou = IsDlgButtonChecked(dialog, IDC_PRINT_ROKUYOU) == BST_CHECKED;
    monochrome = IsDlgButtonChecked(dialog, IDC_PRINT_MONOCHROME) == BST_CHECKED;
    count = Text(dialog, IDC_PRINT_MONTH_COUNT);
    printer = Text(dialog, IDC_PRINT_PRINTER);
    Press(dialog, IDC_PRINT_ROKUYOU);  // off
    WaitUntil([&] { return IsDlgButtonChecked(dialog, IDC_PRINT_ROKUYOU) != BST_CHECKED; });
    Press(dialog, IDOK);
    HWND box = nullptr;
    WaitUntil([&] {
      // The box is told from the print dialog by not having the dialog's month button.
      box = ThreadDialog([&](HWND w) { return GetDlgItem(w, IDC_PRINT_MONTH) == nullptr; });
      return box != nullptr;
    });
    ASSERT_NE(box, nullptr) << "no message box";
    boxText = BoxText(box);
    Press(box, IDOK);
  });
  EXPECT_TRUE(months);
  EXPECT_EQ(count, L"4");
  EXPECT_TRUE(lunar);
  EXPECT_TRUE(rokuyou);
  EXPECT_TRUE(monochrome);
  // With a printer the box about a missing one never comes, so the test stops here with the
  // reason.
  ASSERT_EQ(printer, L"") << "this prefix has a printer";
  EXPECT_EQ(boxText, mirt::LoadWideString(IDS_PRINT_NO_PRINTER));
  // The choices printed with are kept for the next time.
  EXPECT_EQ(GetPrivateProfileIntA("print", "rokuyou", -1, ini), 0);
  EXPECT_EQ(GetPrivateProfileIntA("print", "range", -1, ini), 1);
  EXPECT_EQ(GetPrivateProfileIntA("print", "months", -1, ini), 4);
  EXPECT_EQ(GetPrivateProfileIntA("print", "lunar", -1, ini), 1);
  EXPECT_EQ(GetPrivateProfileIntA("print", "color", -1, ini), 0);
  // A null key deletes the whole section, so the next print test starts from the defaults.
  WritePrivateProfileStringA("print", nullptr, nullptr, ini);
}

// Stops at the first static among the children, which in the preview is the label with the page
// number.
BOOL CALLBACK FindStatic(HWND child, LPARAM p) {
  wchar_t name[16];
  if (GetClassNameW(child, name, 16) && _wcsicmp(name, L"Static") == 0) {
    *reinterpret_cast<HWND*>(p) = child;
    return FALSE;
  }
  return TRUE;
}

// The preview shows the pages as they will print, without a printer, and turns them.
TEST_F(CommandsWin32, PrintPreviewShowsEachPageAndTurnsThem) {
  Select(2026, 5, 13);
  std::wstring title, first, second, afterBack;
  int white = 0, red = 0;
  bool ownerDisabled = false, closed = false;
  WhileModal(WM_SYSCOMMAND, IDM_PRINT, [&] {
    HWND dialog = WaitForDialog(L"印刷");
    ASSERT_NE(dialog, nullptr);
    Press(dialog, IDC_PRINT_MONTHS);
    SetDlgItemTextW(dialog, IDC_PRINT_MONTH_COUNT, L"3");
    Press(dialog, IDC_PRINT_COLOR);
    WaitUntil([&] { return IsDlgButtonChecked(dialog, IDC_PRINT_MONTHS) == BST_CHECKED; });
    Press(dialog, IDC_PRINT_PREVIEW);
    HWND preview = nullptr;
    // The preview has a window class of its own, so ThreadDialog would not see it and it is looked
    // for by class.
    WaitUntil([&] { return (preview = FindWindowW(mirt::kPrintPreviewClassW, nullptr)) != nullptr; });
    ASSERT_NE(preview, nullptr);
    wchar_t text[64] = {};
    GetWindowTextW(preview, text, 64);
    title = text;
    HWND label = nullptr;
    EnumChildWindows(preview, FindStatic, reinterpret_cast<LPARAM>(&label));
    ASSERT_NE(label, nullptr);
    auto labelText = [&] {
      wchar_t t[64] = {};
      GetWindowTextW(label, t, 64);
      return std::wstring(t);
    };
    first = labelText();
    // While the preview is open the print dialog must not take input; it is read here because
    // closing the preview enables it again.
    ownerDisabled = !IsWindowEnabled(dialog);
    // The page's pixels: white paper, red Sundays in colour.
    RedrawWindow(preview, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    RECT r;
    GetClientRect(preview, &r);
    HDC wdc = GetDC(preview);
    for (int y = 40; y < r.bottom; y += 2)
      for (int x = 0; x < r.right; x += 2) {
        const COLORREF c = GetPixel(wdc, x, y);
        white += c == RGB(255, 255, 255);
        // Red is judged by a range and not by one exact colour, so the shades at the edges of the
        // drawn digits count as well. Each comparison adds 0 or 1.
        red += GetRValue(c) > 200 && GetGValue(c) < 80 && GetBValue(c) < 80;
      }
    ReleaseDC(preview, wdc);
    PostMessageW(preview, WM_KEYDOWN, VK_NEXT, 0);
    // The key is only posted, so the label is read again until it has changed; reading once could
    // still give the first page.
    WaitUntil([&] { return labelText() != first; });
    second = labelText();
    PostMessageW(preview, WM_KEYDOWN, VK_PRIOR, 0);
    WaitUntil([&] { return labelText() != second; });
    afterBack = labelText();
    PostMessageW(preview, WM_KEYDOWN, VK_ESCAPE, 0);
    closed = WaitUntil([&] { return !IsWindow(preview); });
    // The dialog is disabled until the preview has gone, and the click on Cancel has to wait for
    // that.
    WaitUntil([&] { return IsWindowEnabled(dialog) != FALSE; });
    Press(dialog, IDCANCEL);
  });
  EXPECT_EQ(title, L"印刷プレビュー");
  EXPECT_EQ(first, L"1 / 3 ページ");
  EXPECT_EQ(second, L"2 / 3 ページ");
  EXPECT_EQ(afterBack, L"1 / 3 ページ");
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(closed);
  EXPECT_GT(white, 1000);
  EXPECT_GT(red, 10);
}

}  // namespace
