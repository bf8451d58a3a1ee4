// The family's English texts (localeFlag 1), read from the real programs under Wine: the
// first calendar of this process hands the flag on through the sections, as the first
// calendar of an English installation does; a later Mirt.exe, the editors and the
// customiser then show the English twins of their message boxes, dialogs, buttons, sheet
// titles and page tabs.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <string>
#include <vector>

#include "calendar/base/app_globals.h"
#include "resources/dialog_ids.h"
#include "resources/resource_ids.h"
#include "tests/calendar/window/in_process_calendar.h"
#include "tests/editors/editor_process.h"

namespace {

using namespace mirt::test;

constexpr int kSaveButton = 1, kCloseButton = 2;              // both editors
constexpr int kAddButton = 103, kChangeButton = 104, kDeleteButton = 105;  // the birthday editor
constexpr int kEntries = 100;                                  // the schedule editor's text
// Posted as the WPARAM of WM_SYSCOMMAND to the calendar. They share the numbers 103 and 105 with
// two of the birthday editor's buttons, but go to another window in another message.
constexpr WPARAM kSysJump = 103, kSysOptions = 105;

// Waits while this thread's calendar goes on taking its messages.
template <typename F>
bool PumpUntil(F done, DWORD ms = 20000) {
  // The first calendar's windows belong to this thread and get their messages only while it pumps,
  // so each check of the condition pumps first. Callers therefore pass a wait of 0 to the helpers
  // inside the condition and leave the waiting to this loop.
  return WaitUntil([&] {
    InProcessCalendar::Pump();
    return done();
  }, ms);
}

// The customiser's sheet with exactly that title, or null.
HWND Sheet(const wchar_t* title) {
  // The search goes by dialog class and title over all top-level windows, whichever process owns
  // them. A sheet that exists but is not yet visible counts as not found, so a polling caller goes
  // on waiting.
  HWND sheet = FindWindowW(L"#32770", title);
  return sheet != nullptr && IsWindowVisible(sheet) ? sheet : nullptr;
}

// Must be called while the window still exists, as the process id is read from it. The handle
// allows waiting only, stays valid after the process ends, and is the caller's to close.
HANDLE ProcessOf(HWND window) {
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  return OpenProcess(SYNCHRONIZE, FALSE, id);
}

// The tab titles of another process's sheet, read through a buffer in that process.
std::vector<std::wstring> TabTitles(HWND sheet) {
  std::vector<std::wstring> titles;
  HWND tabs = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
  DWORD id = 0;
  GetWindowThreadProcessId(sheet, &id);
  HANDLE process =
      OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, id);
  if (tabs == nullptr || process == nullptr) return titles;
  constexpr int kChars = 64;
  // The system does not carry the structure behind TCM_GETITEMW over to another process, so the
  // structure and its text buffer must lie in the sheet's own memory. One block holds both: the
  // TCITEMW first, then room for 64 wide characters. Both processes need the same pointer size for
  // the layout to match.
  auto* remote = static_cast<char*>(VirtualAllocEx(process, nullptr, sizeof(TCITEMW) + kChars * 2,
                                                   MEM_COMMIT, PAGE_READWRITE));
  const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; remote != nullptr && i < count; ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(TCITEMW));
    item.cchTextMax = kChars;
    // Written anew for each tab, so the mask, buffer address and length are right whatever the
    // previous reply left there.
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    // A sent message returns only once the tab control has handled it, so the text is complete
    // when it is read back.
    SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(remote));
    wchar_t text[kChars] = {};
    // Reads one character less than the array holds; the last one stays zero and ends the string.
    ReadProcessMemory(process, remote + sizeof(TCITEMW), text, sizeof text - 2, nullptr);
    titles.emplace_back(text);
  }
  if (remote != nullptr) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  CloseHandle(process);
  return titles;
}

// All tests share one calendar in this process and its program folder. It is made before the first
// test and deleted after the last, so the programs the tests start find it running.
class EnglishTexts : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    first_ = new InProcessCalendar("english", "[env]\ncdt=0\nsav=0\nmidi=0\nmiw=0\n");
    const std::string bin = BinDir();
    // The tests start these programs from the calendar's folder, so they are copied there first;
    // FALSE lets a copy replace an existing file.
    for (const char* exe : {"Pelk.EXE", "Dovn.EXE", "MirtCust.EXE"})
      CopyFileA((bin + "\\" + exe).c_str(), first_->folder().File(exe).c_str(), FALSE);
    // Set before any test starts a program, so each of them finds the flag already at 1.
    mirt::Globals().views.mirt->localeFlag = 1;
  }
  static void TearDownTestSuite() {
    delete first_;
    first_ = nullptr;
  }
  // Valid only between SetUpTestSuite and TearDownTestSuite, while first_ is set.
  static const ProgramFolder& Folder() { return first_->folder(); }
  static InProcessCalendar* first_;
};

InProcessCalendar* EnglishTexts::first_ = nullptr;

// Each case starts on the last day allowed in one direction and presses the arrow key that would
// leave the range: right from 9999/12/31, left from 1582/10/15.
TEST_F(EnglishTexts, LaterCalendarTellsTheRangeEndsInEnglish) {
  struct Case {
    const char* start;
    WPARAM key;
    const wchar_t* text;
  } cases[] = {
      {"9999/12/31", VK_RIGHT, L"Out of range (up to the year 9999)."},
      {"1582/10/15", VK_LEFT, L"The Gregorian calendar begins on 15 October 1582."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    Process later = StartProgram(Folder().File("Mirt.exe"), c.start, Folder().dir);
    ASSERT_TRUE(later.Started());
    HWND window = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
      return (window = WaitForWindow(later.info.dwProcessId, "Mirt", 0)) != nullptr;
    }));
    // Posted, not sent: the key opens a modal box, and a sent message could return only after that
    // box was closed, which this test does itself further down.
    PostMessageW(window, WM_KEYDOWN, c.key, 0);
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&] { return (box = WaitForBox(later.info.dwProcessId, 0)) != nullptr; }));
    EXPECT_EQ(BoxText(box), c.text);
    EXPECT_EQ(GetWindow(box, GW_OWNER), window);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    // The box must be gone before the calendar is asked to close, as its owner is still inside the
    // modal loop until then.
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(box); }));
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return later.WaitExit(0) == 0; }));
    later.Close();
  }
}

TEST_F(EnglishTexts, LaterCalendarShowsTheEnglishJumpDialog) {
  Process later = StartProgram(Folder().File("Mirt.exe"), "", Folder().dir);
  ASSERT_TRUE(later.Started());
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    return (window = WaitForWindow(later.info.dwProcessId, "Mirt", 0)) != nullptr;
  }));
  PostMessageW(window, WM_SYSCOMMAND, kSysJump, 0);
  HWND dialog = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (dialog = WaitForBox(later.info.dwProcessId, 0)) != nullptr; }));
  EXPECT_EQ(TextOf(dialog), L"Jump to date");
  EXPECT_EQ(TextOf(GetDlgItem(dialog, IDCANCEL)), L"Cancel");
  // Cancelled, so the calendar leaves the dialog without a jump.
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }));
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return later.WaitExit(0) == 0; }));
  later.Close();
}

TEST_F(EnglishTexts, LaterCalendarShowsTheEnglishPrintDialog) {
  Process later = StartProgram(Folder().File("Mirt.exe"), "", Folder().dir);
  ASSERT_TRUE(later.Started());
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    return (window = WaitForWindow(later.info.dwProcessId, "Mirt", 0)) != nullptr;
  }));
  PostMessageW(window, WM_SYSCOMMAND, IDM_PRINT, 0);
  HWND dialog = nullptr;
  ASSERT_TRUE(PumpUntil([&] { return (dialog = WaitForBox(later.info.dwProcessId, 0)) != nullptr; }));
  EXPECT_EQ(TextOf(dialog), L"Print");
  // The text of a control includes the "&" that marks its access key, so the expected strings have
  // it too.
  EXPECT_EQ(TextOf(GetDlgItem(dialog, IDOK)), L"&Print");
  EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_PRINT_PREVIEW)), L"Pre&view");
  EXPECT_EQ(TextOf(GetDlgItem(dialog, IDCANCEL)), L"Cancel");
  PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindow(dialog); }));
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return later.WaitExit(0) == 0; }));
  later.Close();
}

TEST_F(EnglishTexts, CalendarFindsAndCancelsTheEnglishSheet) {
  Process later = StartProgram(Folder().File("Mirt.exe"), "", Folder().dir);
  ASSERT_TRUE(later.Started());
  HWND window = nullptr;
  ASSERT_TRUE(PumpUntil([&] {
    return (window = WaitForWindow(later.info.dwProcessId, "Mirt", 0)) != nullptr;
  }));
  PostMessageW(window, WM_SYSCOMMAND, kSysOptions, 0);
  HWND sheet = nullptr;
  // The sheet belongs to the customiser's process, not to the calendar's, so it is looked up by
  // title instead of by process id.
  ASSERT_TRUE(PumpUntil([&] { return (sheet = Sheet(L"Options (Calendar)")) != nullptr; }));
  EXPECT_EQ(TextOf(sheet), L"Options (Calendar)");
  EXPECT_EQ(TabTitles(sheet), (std::vector<std::wstring>{L"Display", L"Behaviour", L"Colours",
                                                         L"Fonts", L"Dates", L"Folders", L"Menu",
                                                         L"Sync"}));
  // Taken now because the close below destroys the sheet, and with it the way to its process.
  HANDLE customiser = ProcessOf(sheet);
  // The calendar's close finds the sheet by its English title, cancels it and waits.
  PostMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return later.WaitExit(0) == 0; }, 10000));
  // A wait of 0 only asks whether the customiser has already ended. Since the calendar has exited
  // by now, this holds only if the calendar did not leave before it.
  EXPECT_EQ(WaitForSingleObject(customiser, 0), WAIT_OBJECT_0);
  CloseHandle(customiser);
  later.Close();

  // The list window's page.
  Process list = StartProgram(Folder().File("MirtCust.EXE"), "1", Folder().dir);
  ASSERT_TRUE(PumpUntil([&] { return (sheet = Sheet(L"Options (List)")) != nullptr; }));
  EXPECT_EQ(TextOf(sheet), L"Options (List)");
  EXPECT_EQ(TabTitles(sheet),
            (std::vector<std::wstring>{L"Display", L"Colours", L"Fonts", L"Dates"}));
  SendMessageW(sheet, WM_COMMAND, IDCANCEL, 0);
  EXPECT_TRUE(PumpUntil([&] { return list.WaitExit(0) == 0; }, 10000));
  list.Close();
}

TEST_F(EnglishTexts, EditorsShowEnglishButtonsAndQuestions) {
  EditorRun pelk = StartEditor(Folder(), "Pelk.EXE", "1");
  ASSERT_NE(pelk.window, nullptr);
  EXPECT_EQ(TextOf(pelk.Control(kSaveButton)), L"&Save");
  EXPECT_EQ(TextOf(pelk.Control(kCloseButton)), L"Close");
  // Unsaved text is what makes Escape ask the question instead of closing at once.
  Type(pelk.Control(kEntries), L"draft");
  Box box = KeysThenBox(pelk, {}, VK_ESCAPE);
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.text, L"Save the changes?");
  // No closes the editor without saving, so the draft does not stay in the shared folder.
  Answer(box, IDNO);
  EXPECT_TRUE(PumpUntil([&] { return pelk.process.WaitExit(0) == 0; }, 10000));
  pelk.process.Close();

  EditorRun dovn = StartEditor(Folder(), "Dovn.EXE");
  ASSERT_NE(dovn.window, nullptr);
  const struct {
    int id;
    const wchar_t* text;
  } buttons[] = {{kSaveButton, L"&Save"}, {kCloseButton, L"Close"}, {kAddButton, L"&Add"},
                 {kChangeButton, L"&Change"}, {kDeleteButton, L"&Delete"}};
  for (const auto& b : buttons) EXPECT_EQ(TextOf(dovn.Control(b.id)), b.text) << b.id;
  // Change with nobody chosen.
  PostMessageW(dovn.window, WM_COMMAND, kChangeButton, 0);
  box = WaitBox(dovn.Pid());
  ASSERT_NE(box.window, nullptr);
  EXPECT_EQ(box.text, L"Choose a person in the list.");
  Answer(box, IDOK);
  // Nothing was changed in the list, so the editor has to exit with 0 without asking anything
  // first.
  PostMessageW(dovn.window, WM_CLOSE, 0, 0);
  EXPECT_TRUE(PumpUntil([&] { return dovn.process.WaitExit(0) == 0; }, 10000));
  dovn.process.Close();
}

}  // namespace
