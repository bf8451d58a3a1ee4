// The editors with a calendar (in this process, on a folder holding the real Pelk.EXE and
// Dovn.EXE): each editing command starts the right editor with the title for the selected
// date and brings it forward the second time; a save shows at once in the calendar's marks
// and the open list window; close-all and the last calendar's close ask an editor with
// unsaved text first.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/list/list_probe.h"
#include "calendar/list/list_window.h"
#include "resources/resource_ids.h"
#include "tests/calendar/window/in_process_calendar.h"
#include "tests/editors/editor_process.h"
#include "tests/support/grid_lookup.h"
#include "family/win32/family_messages.h"

namespace mirt::test {
namespace {

// The settings each calendar in these tests starts with, the second one built in the close test
// included.
constexpr char kIni[] = "[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\nmiw=0\r\n";

// Dispatches this thread's messages (the calendar's, the list's answers) until `done`.
template <typename F>
bool PumpUntil(F done, DWORD ms = 10000) {
  // The calendar's windows belong to this thread, so they handle posted messages only while it
  // pumps. Pumping comes before each check, and `done` runs many times, so it may assign captured
  // variables but must bear repeating. A `done` that stays false turns the call into a pause of
  // `ms` during which the calendar still works.
  return WaitUntil([&] {
    InProcessCalendar::Pump();
    return done();
  }, ms);
}

// Collects the top-level windows of any process with this class and title. Each window found is
// handed back as the place to continue from, so the next search starts behind it, and null ends
// the loop. The count tells one editor from two with the same title.
std::vector<HWND> Windows(const wchar_t* cls, const std::wstring& title) {
  std::vector<HWND> found;
  for (HWND w = FindWindowExW(nullptr, nullptr, cls, title.c_str()); w != nullptr;
       w = FindWindowExW(nullptr, w, cls, title.c_str()))
    found.push_back(w);
  return found;
}

// Gives 0 for a window that no longer exists, because the call then leaves `pid` untouched.
DWORD ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

// Runs the calendar on the test's own thread while the editors it starts are separate processes.
// Tests therefore drive the calendar by posting messages and pumping, reach the editors through
// window handles found by class and title, and compare files in the calendar's folder. A new test
// has to pump while it waits, or the calendar cannot start or refresh anything.
class EditorsWithCalendar : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here leaves `calendar_` null. The test body is then skipped but TearDown still
    // runs, where resetting a null pointer does nothing.
    ASSERT_FALSE(SectionsExist()) << "a calendar is running";
    // Built before the copying, since the programs go into the folder this object owns.
    calendar_ = std::make_unique<InProcessCalendar>("editors-calendar", kIni);
    for (const char* exe : {"Pelk.EXE", "Dovn.EXE"})
      CopyFileA((BinDir() + "\\" + exe).c_str(), calendar_->folder().File(exe).c_str(), FALSE);
  }
  void TearDown() override {
    // Editors left open end without saving.
    for (const wchar_t* cls : {mirt::kScheduleEditorClassW, mirt::kBirthdayEditorClassW})
      for (HWND w = FindWindowW(cls, nullptr); w != nullptr; w = FindWindowW(cls, nullptr)) {
        HANDLE p = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, ProcessOf(w));
        TerminateProcess(p, 1);
        // Ending a process is asynchronous. Without the wait, the next FindWindowW could return
        // the window of the process that is just going away.
        WaitForSingleObject(p, 5000);
        CloseHandle(p);
      }
    // Comes after the editors, so no process still runs from the calendar's folder when the
    // calendar is let go.
    calendar_.reset();
  }
  // Posts the command as a menu would and waits for an editor with exactly this class and title.
  // After 20 seconds the result of the last lookup is returned, which is null when no such window
  // was found. An editor already open under that title satisfies the wait at once.
  HWND Command(int id, const wchar_t* cls, const std::wstring& title) {
    PostMessageW(calendar_->window(), WM_COMMAND, id, 0);
    HWND editor = nullptr;
    // Visible only once it is made and filled.
    PumpUntil([&] {
      editor = FindWindowW(cls, title.c_str());
      return editor != nullptr && IsWindowVisible(editor);
    }, 20000);
    return editor;
  }
  std::unique_ptr<InProcessCalendar> calendar_;
};

TEST_F(EditorsWithCalendar, EachCommandStartsItsEditorOnceForTheSelectedDate) {
  struct Case {
    int command;
    // Also the kind passed to EditorTitle, so it decides both the window class and the title
    // looked for.
    int kind;  // 0: the birthday editor
  } cases[] = {{IDM_SCHEDULE, 1}, {IDM_YEARLY, 2},        {IDM_MONTHLY, 3},  {IDM_WEEKLY, 4},
               {IDM_MONTHLY_LATER, 5}, {IDM_MONTHLY_EARLIER, 6}, {IDM_BIRTHDAY, 0}};
  InProcessCalendar::Select(2026, 3, 10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const wchar_t* cls = c.kind == 0 ? mirt::kBirthdayEditorClassW : mirt::kScheduleEditorClassW;
    const std::wstring title = EditorTitle(c.kind, 2026, 3, 10);
    HWND editor = Command(c.command, cls, title);
    ASSERT_NE(editor, nullptr);
    // The new editor may already be in front. Putting the calendar there first means the check
    // below can succeed only if the second command moves the editor forward.
    SetForegroundWindow(calendar_->window());
    // The same command again brings that editor forward instead of starting another.
    PostMessageW(calendar_->window(), WM_COMMAND, c.command, 0);
    PumpUntil([&] { return GetForegroundWindow() == editor; }, 3000);
    EXPECT_EQ(GetForegroundWindow(), editor);
    // Never true, so this pumps for 300 ms and gives a wrongly started second editor time to show
    // up before the count.
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(Windows(cls, title).size(), 1u);
  }
  // Another date starts another editor.
  InProcessCalendar::Select(2026, 3, 11);
  // The date is part of the title, so the editor for the 11th is a different window, and the one
  // for the 10th must still be there exactly once.
  ASSERT_NE(Command(IDM_SCHEDULE, mirt::kScheduleEditorClassW, EditorTitle(1, 2026, 3, 11)), nullptr);
  EXPECT_EQ(Windows(mirt::kScheduleEditorClassW, EditorTitle(1, 2026, 3, 10)).size(), 1u);
}

TEST_F(EditorsWithCalendar, EditorsWithoutAPlaceOfTheirOwnOpenBesideTheCalendar) {
  InProcessCalendar::Select(2026, 3, 10);
  RECT grid{};
  GetClientRect(calendar_->window(), &grid);
  // GetWindowRect answers in screen coordinates, so the client rectangle is converted to match.
  // The count of 2 treats the RECT as its two corner points.
  MapWindowPoints(calendar_->window(), nullptr, reinterpret_cast<POINT*>(&grid), 2);
  HWND first = Command(IDM_SCHEDULE, L"Pelk", EditorTitle(1, 2026, 3, 10));
  ASSERT_NE(first, nullptr);
  HWND second = Command(IDM_BIRTHDAY, L"Dovn", EditorTitle(0, 2026, 3, 10));
  ASSERT_NE(second, nullptr);
  RECT a{}, b{}, work{}, overlap{};
  GetWindowRect(first, &a);
  GetWindowRect(second, &b);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // IntersectRect returns FALSE when the rectangles share no area. The calendar's client area is
  // what must stay uncovered; its frame is not part of the check.
  EXPECT_FALSE(IntersectRect(&overlap, &a, &grid));
  // The second cascades from the first instead of covering it exactly.
  EXPECT_GT(b.left, a.left);
  EXPECT_GT(b.top, a.top);
  for (const RECT& r : {a, b}) {
    EXPECT_GE(r.left, work.left);
    EXPECT_GE(r.top, work.top);
    EXPECT_LE(r.right, work.right);
    EXPECT_LE(r.bottom, work.bottom);
  }
  // A place stored by an earlier run is honoured.
  PostMessageW(first, WM_CLOSE, 0, 0);
  // The next editor has the same class and title, so Command would find the old window if it were
  // still open.
  PumpUntil([&] { return !IsWindow(first); });
  calendar_->folder().Write("Pelk.ini", "[pos]\r\nleft=5\r\ntop=6\r\nwidth=320\r\nheight=340\r\n");
  HWND again = Command(IDM_SCHEDULE, L"Pelk", EditorTitle(1, 2026, 3, 10));
  ASSERT_NE(again, nullptr);
  RECT c{};
  GetWindowRect(again, &c);
  // A stored place outside the work area is moved to its edge: with a taskbar 60 pixels wide on
  // the left, the stored 5 becomes 60.
  EXPECT_EQ(c.left, std::max<LONG>(5, work.left));
  EXPECT_EQ(c.top, std::max<LONG>(6, work.top));
  EXPECT_EQ(c.right - c.left, 320);
}

TEST_F(EditorsWithCalendar, EditorsOfBothKindsOnOneStoredPlaceCascadeOffEachOther) {
  const std::string place = "[pos]\r\nleft=100\r\ntop=80\r\nwidth=320\r\nheight=340\r\n";
  calendar_->folder().Write("Pelk.ini", place);
  calendar_->folder().Write("Dovn.ini", place);
  InProcessCalendar::Select(2026, 3, 10);
  HWND pelk = Command(IDM_SCHEDULE, mirt::kScheduleEditorClassW, EditorTitle(1, 2026, 3, 10));
  HWND dovn = Command(IDM_BIRTHDAY, mirt::kBirthdayEditorClassW, EditorTitle(0, 2026, 3, 10));
  InProcessCalendar::Select(2026, 3, 11);
  HWND second = Command(IDM_SCHEDULE, mirt::kScheduleEditorClassW, EditorTitle(1, 2026, 3, 11));
  ASSERT_TRUE(pelk != nullptr && dovn != nullptr && second != nullptr);
  // One cascade step is a caption plus a frame. If these were 23 and 4, the three editors would
  // stand at left 100, 127 and 154 in a work area starting at 0.
  const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME);
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const LONG left = std::max<LONG>(100, work.left), top = std::max<LONG>(80, work.top);
  int n = 0;
  // The order must be the order of opening, because `n` counts the steps from the stored place.
  // Command waits for each editor, which keeps that order fixed.
  for (HWND editor : {pelk, dovn, second}) {
    RECT r{};
    GetWindowRect(editor, &r);
    EXPECT_EQ(r.left, left + n * step) << n;
    EXPECT_EQ(r.top, top + n * step) << n;
    EXPECT_EQ(r.right - r.left, 320) << n;
    ++n;
  }
}

TEST_F(EditorsWithCalendar, ADayWithALongLineSavesAndTheListShowsItsEntriesAndTheNewOne) {
  InProcessCalendar::Select(2026, 8, 17);
  const std::string longLine(5000, 'w');
  calendar_->folder().Write("sch20268.cal", ":17\r\n" + longLine + "\r\nshort\r\n");
  // Switched on before the first WM_LIST_PROBE is sent and off again at the end of the test.
  EnableListProbe(true);
  ShowListWindow(1);
  HWND list = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (list = FindWindowW(L"Quib", nullptr)) != nullptr; }));
  // The message carries a plain pointer to a local ListProbe, which works because the list window
  // lives in this process and SendMessageW returns after the answer is written.
  auto listLines = [&] {
    ListProbe probe;
    SendMessageW(list, WM_LIST_PROBE, 0, reinterpret_cast<LPARAM>(&probe));
    return probe.lines;
  };
  std::vector<std::string> before;
  // The list is filled while messages are pumped, so the lines to compare with are taken once more
  // than three are there.
  ASSERT_TRUE(PumpUntil([&] { return (before = listLines()).size() > 3; }));
  HWND editor = Command(IDM_SCHEDULE, L"Pelk", EditorTitle(1, 2026, 8, 17));
  ASSERT_NE(editor, nullptr);
  HWND entries = GetDlgItem(editor, 100);
  // Both positions lie beyond the text, which puts the caret at its end, so the typing follows
  // "short" and replaces nothing.
  SendMessageW(entries, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
  Type(entries, L"\rnew");
  // Command 1 makes the editor save, which the wait for the file's new content relies on.
  PostMessageW(editor, WM_COMMAND, 1, 0);
  const std::string expected = ":17\r\n" + longLine + "\r\nshort\r\nnew\r\n";
  // On failure the text is printed from offset 5000. The day line takes 5 bytes, so that leaves
  // the last five letters of the long line and whatever follows them.
  ASSERT_TRUE(PumpUntil([&] { return calendar_->folder().Read("sch20268.cal") == expected; }))
      << calendar_->folder().Read("sch20268.cal").substr(5000);
  std::vector<std::string> after;
  EXPECT_TRUE(PumpUntil([&] { return (after = listLines()).size() == before.size() + 1; }));
  // The list's own last line is added to the old lines, so the comparison proves that the earlier
  // ones are unchanged and in order. The new line itself is checked by the search for "new".
  before.push_back(after.empty() ? std::string() : after.back());
  EXPECT_EQ(after, before);
  EXPECT_NE(after.back().find("new"), std::string::npos) << after.back();
  EnableListProbe(false);
}

TEST_F(EditorsWithCalendar, ADoubleClickInTheListOpensTheEntrysEditorOnIt) {
  // Saturday 15 August 2026: a moved-later entry of the 15th falls on Monday the 17th.
  calendar_->folder().Write("schedulf.cal", ":15\r\nrent\r\nsecond\r\n");
  calendar_->folder().Write("birthda8.cal", ":17\r\nTaro\r\n:17\r\nHanako\r\n");
  InProcessCalendar::Select(2026, 8, 17);
  EnableListProbe(true);
  ShowListWindow(1);
  HWND list = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (list = FindWindowW(L"Quib", nullptr)) != nullptr; }));
  ListProbe probe;
  ASSERT_TRUE(PumpUntil([&] {
    // A fresh probe for each try, so lines from an earlier answer cannot count towards the five.
    probe = ListProbe{};
    SendMessageW(list, WM_LIST_PROBE, 0, reinterpret_cast<LPARAM>(&probe));
    return probe.lines.size() == 5;  // the heading, two entries, two persons
  })) << probe.lines.size() << " " << (probe.lines.size() > 1 ? probe.lines[1] : "") << " "
      << (probe.lines.size() > 2 ? probe.lines[2] : "");
  // The click positions below are computed from the first line, so they hold only while the list
  // is not scrolled.
  ASSERT_EQ(probe.topLine, 0);
  auto lineTop = [&](int line) { return 1 + probe.headingHeight + (line - 1) * probe.entryHeight; };
  auto doubleClick = [&](int line) {
    PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, lineTop(line) + 1));
  };
  // "second": the editor of the moved-later file on its stored day, the caret on line 2.
  doubleClick(2);
  HWND editor = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    // The title carries the 15th, where the entry is stored, and not the selected 17th where the
    // list shows it.
    editor = FindWindowW(L"Pelk", EditorTitle(5, 2026, 8, 15).c_str());
    return editor != nullptr && IsWindowVisible(editor);
  }, 20000));
  HWND entries = GetDlgItem(editor, 100);
  EXPECT_EQ(TextOf(entries), L"rent\r\nsecond");
  DWORD start = 0;
  SendMessageW(entries, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  EXPECT_EQ(SendMessageW(entries, EM_LINEFROMCHAR, start, 0), 1);
  // Hanako, the second person of the 17th, chosen in the birthday editor.
  doubleClick(4);
  HWND birthdays = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    birthdays = FindWindowW(L"Dovn", EditorTitle(0, 2026, 8, 17).c_str());
    return birthdays != nullptr && IsWindowVisible(birthdays);
  }, 20000));
  EXPECT_TRUE(PumpUntil([&] { return TextOf(GetDlgItem(birthdays, 101)) == L"Hanako"; }));
  // The heading opens nothing.
  PostMessageW(list, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(10, 2));
  // A fixed pause, since an editor that must not open gives no event to wait for.
  PumpUntil([] { return false; }, 500);
  EXPECT_EQ(Windows(L"Pelk", EditorTitle(1, 2026, 8, 17)).size(), 0u);
  EnableListProbe(false);
}

TEST_F(EditorsWithCalendar, EnterInTheListOpensTheChosenEntrysEditor) {
  calendar_->folder().Write("schedulf.cal", ":15\r\nrent\r\nsecond\r\n");
  calendar_->folder().Write("birthda8.cal", ":17\r\nTaro\r\n:17\r\nHanako\r\n");
  InProcessCalendar::Select(2026, 8, 17);
  EnableListProbe(true);
  ShowListWindow(1);
  HWND list = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (list = FindWindowW(L"Quib", nullptr)) != nullptr; }));
  ListProbe probe;
  ASSERT_TRUE(PumpUntil([&] {
    probe = ListProbe{};
    SendMessageW(list, WM_LIST_PROBE, 0, reinterpret_cast<LPARAM>(&probe));
    return probe.lines.size() == 5;  // the heading, two entries, two persons
  }));
  // As a user types: Down twice chooses "second", End the last person, Up the first.
  const struct {
    std::vector<WORD> keys;
    const wchar_t* cls;
    std::wstring title;
  } cases[] = {
      {{VK_DOWN, VK_DOWN}, L"Pelk", EditorTitle(5, 2026, 8, 15)},
      {{VK_END, VK_UP}, L"Dovn", EditorTitle(0, 2026, 8, 17)},
  };
  // The second case begins with End, so it does not depend on the line the first case left chosen.
  for (const auto& c : cases) {
    for (WORD key : c.keys) PressKeys(list, {}, key);
    PressKeys(list, {}, VK_RETURN);
    HWND editor = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
      editor = FindWindowW(c.cls, c.title.c_str());
      return editor != nullptr && IsWindowVisible(editor);
    }, 20000));
    if (std::wstring(c.cls) == L"Pelk") {
      HWND entries = GetDlgItem(editor, 100);
      DWORD start = 0;
      SendMessageW(entries, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
      EXPECT_EQ(SendMessageW(entries, EM_LINEFROMCHAR, start, 0), 1);  // on "second"
    } else {
      EXPECT_TRUE(PumpUntil([&] { return TextOf(GetDlgItem(editor, 101)) == L"Taro"; }));
    }
  }
  EnableListProbe(false);
}

TEST_F(EditorsWithCalendar, ASaveShowsInTheMarksAndTheListAtOnce) {
  InProcessCalendar::Select(2026, 8, 17);
  EnableListProbe(true);
  ShowListWindow(1);
  HWND list = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (list = FindWindowW(mirt::kListClassW, nullptr)) != nullptr; }));
  int column = 0, row = 0;
  ASSERT_TRUE(FindDay(17, &column, &row));
  // The cell must start without a mark, or the wait for a mark after the save would prove nothing.
  EXPECT_EQ(Calendar().grid.cellMark[CellIndex(column, row)], 0);

  HWND editor = Command(IDM_SCHEDULE, mirt::kScheduleEditorClassW, EditorTitle(1, 2026, 8, 17));
  ASSERT_NE(editor, nullptr);
  Type(GetDlgItem(editor, 100), L"\x6B6F\x533B\x8005 15:00");  // 歯医者 15:00
  PostMessageW(editor, WM_COMMAND, 1, 0);
  const std::string expected = ":17\r\n" + Sjis(L"\x6B6F\x533B\x8005 15:00") + "\r\n";
  ASSERT_TRUE(PumpUntil([&] { return calendar_->folder().Read("sch20268.cal") == expected; }))
      << calendar_->folder().Read("sch20268.cal");
  // Without any other action: the reload and the refresh the editor posted.
  EXPECT_TRUE(PumpUntil([&] { return Calendar().grid.cellMark[CellIndex(column, row)] != 0; }));
  auto listHolds = [&] {
    ListProbe probe;
    // A zero answer counts as not yet, and the wait goes on.
    if (SendMessageW(list, WM_LIST_PROBE, 0, reinterpret_cast<LPARAM>(&probe)) == 0) return false;
    return std::any_of(probe.lines.begin(), probe.lines.end(), [](const std::string& line) {
      return line.find(Sjis(L"\x6B6F\x533B\x8005")) != std::string::npos;
    });
  };
  EXPECT_TRUE(PumpUntil(listHolds));
  EnableListProbe(false);
}

TEST_F(EditorsWithCalendar, CloseAllAndTheLastCloseAskAnEditorWithUnsavedText) {
  InProcessCalendar::Select(2026, 8, 17);
  HWND pelk = Command(IDM_SCHEDULE, mirt::kScheduleEditorClassW, EditorTitle(1, 2026, 8, 17));
  HWND dovn = Command(IDM_BIRTHDAY, mirt::kBirthdayEditorClassW, EditorTitle(0, 2026, 8, 17));
  ASSERT_NE(pelk, nullptr);
  ASSERT_NE(dovn, nullptr);
  const DWORD pelkId = ProcessOf(pelk), dovnId = ProcessOf(dovn);
  // Opened while the editor still runs: the handle keeps the exit code readable after the process
  // has ended.
  HANDLE dovnProcess = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, dovnId);
  Type(GetDlgItem(pelk, 100), L"unsaved");
  PostMessageW(calendar_->window(), WM_SYSCOMMAND, IDM_CLOSE_ALL, 0);
  PumpUntil([&] { return !IsWindow(calendar_->window()); });
  // The birthday editor had nothing unsaved: it ends with exit code 0.
  ASSERT_EQ(WaitForSingleObject(dovnProcess, 10000), WAIT_OBJECT_0);
  // Starts at 1 so that a failed query cannot pass for exit code 0.
  DWORD code = 1;
  GetExitCodeProcess(dovnProcess, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(dovnProcess);
  (void)dovnId;
  // The schedule editor asks; Cancel keeps it and its text.
  Box box = WaitBox(pelkId);
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.text, L"\x4FDD\x5B58\x3057\x307E\x3059\x304B?");  // 保存しますか?
  Answer(box, IDCANCEL);
  EXPECT_TRUE(IsWindow(pelk));
  EXPECT_EQ(TextOf(GetDlgItem(pelk, 100)), L"unsaved");
  // Needed before the next line, because assigning directly would build the second calendar while
  // the first object still exists.
  calendar_.reset();

  // The last calendar's close asks the same.
  calendar_ = std::make_unique<InProcessCalendar>("editors-calendar-2", kIni);
  // The schedule editor was started by the first calendar, so this also shows that a later
  // calendar's close reaches it.
  PostMessageW(calendar_->window(), WM_CLOSE, 0, 0);
  PumpUntil([&] { return !IsWindow(calendar_->window()); });
  box = WaitBox(pelkId);
  ASSERT_NE(box.window, nullptr);
  // Opened before the answer, because the editor may end as soon as it gets No.
  HANDLE pelkProcess = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, pelkId);
  Answer(box, IDNO);
  ASSERT_EQ(WaitForSingleObject(pelkProcess, 10000), WAIT_OBJECT_0);
  GetExitCodeProcess(pelkProcess, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(pelkProcess);
}

}  // namespace
}  // namespace mirt::test
