// The family under Wine: stand-in editors, customiser and calendar record the command
// lines they were started with; an editor already showing the date and kind is brought
// forward; the enumerations close the family.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <thread>

#include "calendar/base/app_globals.h"
#include "calendar/base/siblings.h"
#include "calendar/list/list_window.h"
#include "engine/mirtcore.h"
#include "family/slot_text.h"
#include "family/win32/customiser_link.h"
#include "family/win32/enumerations.h"
#include "family/win32/folder_refusal.h"
#include "tests/calendar/base/family_fixture.h"
#include "family/win32/family_messages.h"

using namespace familytest;

namespace {

HWND g_calendar = nullptr;

class CalendarEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    g_calendar = StartCalendar("family", "2026-03-10",
                               {"[env]\r\ncdt=0\r\nsav=0\r\nmidi=0\r\nmiw=0\r\n", "", {}});
    ASSERT_NE(g_calendar, nullptr);
  }
  void TearDown() override {
    CloseStandins();
    SendMessageW(g_calendar, WM_CLOSE, 0, 0);
  }
};

// The initialiser runs before main, so the environment is registered before the tests are run.
// GoogleTest takes ownership of the object and deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new CalendarEnvironment);

void Select(int year, int month, int day) {
  DateRecord date{day, month, year, 0, 0, 0};
  ASSERT_EQ(SetSelectedDate(&date), 1);
}

std::string Quoted(const std::string& name) { return "\"" + InFolder(name) + "\""; }

int Count(const std::vector<std::string>& lines, const std::string& line) {
  return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

// Uses the date selected at the moment of the call, so it must come after Select and before the
// next one.
std::wstring ScheduleTitle(int kind) {
  DateRecord date;
  GetSelectedDate(&date);
  char title[80];
  BuildScheduleEditorTitle(&date, title, sizeof title, kind, mirt::Globals().views.mirt->localeFlag,
                           &mirt::Globals().views.dateTp->listFormats.codes[0][0]);
  return Wide(title);
}

std::wstring BirthdayTitle() {
  DateRecord date;
  GetSelectedDate(&date);
  char title[80];
  BuildBirthdayEditorTitle(&date, title, sizeof title, mirt::Globals().views.mirt->localeFlag,
                           &mirt::Globals().views.dateTp->listFormats.codes[0][0]);
  return Wide(title);
}

// Visible, as the calendar looks for its editors: a window still being made is found by
// its title before it shows.
HWND WaitForWindow(const wchar_t* cls, const std::wstring& title) {
  HWND found = nullptr;
  WaitFor([&] {
    found = FindWindowW(cls, title.c_str());
    return found != nullptr && IsWindowVisible(found);
  });
  return found;
}

class Siblings : public ::testing::Test {
 protected:
  void SetUp() override { ClearStandinLog(); }
  void TearDown() override { CloseStandins(); }
};

TEST_F(Siblings, SameKindAndDateBringsTheEditorForwardAnotherStartsOne) {
  Select(2026, 3, 10);
  mirt::OpenScheduleEditor(1);
  HWND first = WaitForWindow(mirt::kScheduleEditorClassW, ScheduleTitle(1));
  ASSERT_NE(first, nullptr);
  // With the calendar in front, the later check of the foreground window can only pass if the
  // second call brought the editor forward.
  SetForegroundWindow(g_calendar);
  mirt::OpenScheduleEditor(1);
  Pump(300);
  EXPECT_EQ(WindowsOfClass(mirt::kScheduleEditorClassW).size(), 1u);
  EXPECT_EQ(GetForegroundWindow(), first);

  mirt::OpenScheduleEditor(2);  // another kind
  ASSERT_NE(WaitForWindow(mirt::kScheduleEditorClassW, ScheduleTitle(2)), nullptr);
  Select(2026, 3, 11);          // another date
  mirt::OpenScheduleEditor(1);
  ASSERT_NE(WaitForWindow(mirt::kScheduleEditorClassW, ScheduleTitle(1)), nullptr);
  EXPECT_EQ(WindowsOfClass(mirt::kScheduleEditorClassW).size(), 3u);

  const auto log = StandinLog();
  // Kind 1 was started for the 10th and for the 11th, kind 2 once. The repeated call for kind 1 on
  // the 10th left no line, so the log has three.
  EXPECT_EQ(Count(log, "pelk|" + Quoted("Pelk.EXE") + " 1"), 2);
  EXPECT_EQ(Count(log, "pelk|" + Quoted("Pelk.EXE") + " 2"), 1);
  EXPECT_EQ(log.size(), 3u);
  // The editor took the date from the Day section: the published date is the selected one.
  EXPECT_EQ(mirt::Globals().views.day->selected.day, 11);
}

TEST_F(Siblings, BirthdayEditorStartsWithoutArgumentsAndFindsTheDate) {
  Select(2026, 7, 4);
  mirt::OpenBirthdayEditor();
  HWND editor = WaitForWindow(mirt::kBirthdayEditorClassW, BirthdayTitle());
  ASSERT_NE(editor, nullptr);
  SetForegroundWindow(g_calendar);
  mirt::OpenBirthdayEditor();
  Pump(300);
  EXPECT_EQ(WindowsOfClass(mirt::kBirthdayEditorClassW).size(), 1u);
  EXPECT_EQ(GetForegroundWindow(), editor);
  EXPECT_EQ(StandinLog(), std::vector<std::string>{"dovn|" + Quoted("Dovn.EXE")});
}

TEST_F(Siblings, CalendarForTheNeighbouringMonth) {
  // Only direction 1 leads to the next month here; 0, -1 and 2 all lead to the previous one. A day
  // the new month lacks becomes its last day: 31 March 2026 gives 28 February, 30 March 2024 gives
  // 29 February.
  struct Case {
    int year, month, day, direction;
    const char* started;
  } cases[] = {
      {2026, 12, 31, 1, "2027/01/31"},   // across the year end
      {2027, 1, 15, 0, "2026/12/15"},
      {2026, 1, 31, 1, "2026/02/28"},    // from the 31st into a shorter month
      {2026, 3, 31, -1, "2026/02/28"},
      {2024, 3, 30, 2, "2024/02/29"},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    Select(c.year, c.month, c.day);
    mirt::StartCalendarForMonth(c.direction);
    expected.push_back("mirt|" + Quoted("Mirt.exe") + " " + c.started);
    // One at a time, so the log keeps the order.
    ASSERT_TRUE(WaitFor([&] { return StandinLog().size() == expected.size(); }));
  }
  EXPECT_EQ(StandinLog(), expected);
}

TEST_F(Siblings, CustomiserStartsOnItsPageAndIsCancelled) {
  HANDLE process = mirt::StartCustomiser(*mirt::Globals().views.path, mirt::CustomiserPage::Calendar,
                                         g_calendar, 0);
  ASSERT_NE(process, nullptr);
  // "ｵﾌﾟｼｮﾝ(ｶﾚﾝﾀﾞｰ)"
  HWND options = WaitForWindow(
      L"MirtCustStandin", L"\xFF75\xFF8C\xFF9F\xFF7C\xFF6E\xFF9D(\xFF76\xFF9A\xFF9D\xFF80\xFF9E\xFF70)");
  ASSERT_NE(options, nullptr);
  PostMessageW(options, WM_COMMAND, IDCANCEL, 0);
  // Waiting for the process to end makes sure its cancel line is in the log before the log is
  // read.
  EXPECT_EQ(WaitForSingleObject(process, 5000), WAIT_OBJECT_0);
  CloseHandle(process);
  EXPECT_EQ(StandinLog(), (std::vector<std::string>{
                              "mirtcust|" + Quoted("MirtCust.EXE") + " 0", "mirtcust|cancel"}));
}

TEST_F(Siblings, CloseFamilyClosesEditorsButNotThisCalendar) {
  mirt::StartScheduleEditor(4);
  mirt::StartBirthdayEditor();
  ASSERT_TRUE(WaitFor([] { return !WindowsOfClass(mirt::kScheduleEditorClassW).empty() && !WindowsOfClass(mirt::kBirthdayEditorClassW).empty(); }));
  EnumWindows(mirt::CloseFamilyProc, reinterpret_cast<LPARAM>(g_calendar));
  EXPECT_TRUE(WaitFor([] { return WindowsOfClass(mirt::kScheduleEditorClassW).empty() && WindowsOfClass(mirt::kBirthdayEditorClassW).empty(); }));
  // A close posted to this calendar by mistake would be handled in this time, so the window check
  // after it means something.
  Pump(100);
  EXPECT_TRUE(IsWindow(g_calendar));
}

// The message box of this process that a call on this thread shows, read and closed by
// another thread: its text, "" when none came within five seconds.
class BoxReader {
 public:
  BoxReader()
      : watcher_([this] {
          for (int i = 0; i < 100 && text_.empty(); ++i) {
            Sleep(50);
            EnumWindows(ReadBox, reinterpret_cast<LPARAM>(this));
          }
        }) {}
  std::wstring Text() {
    // After the join no other thread writes text_, so it needs no lock. Text must be called
    // exactly once for each reader: a second join throws, and destroying a thread that was never
    // joined ends the program.
    watcher_.join();
    return text_;
  }

 private:
  static BOOL CALLBACK ReadBox(HWND window, LPARAM self) {
    auto& reader = *reinterpret_cast<BoxReader*>(self);
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != GetCurrentProcessId() || std::wcscmp(name, L"#32770") != 0 || !IsWindowVisible(window))
      return TRUE;
    wchar_t text[1024] = {};
    GetDlgItemTextW(window, 0xFFFF, text, 1024);
    reader.text_ = text;
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    return FALSE;
  }
  // Declared before watcher_, so the string exists before the thread that reads and writes it
  // starts.
  std::wstring text_;
  std::thread watcher_;
};

TEST_F(Siblings, AProgramThatCannotBeStartedIsToldWithItsPathAndTheSystemsReason) {
  mirt::PathSection& path = *mirt::Globals().views.path;
  struct Case {
    // A reference to the live slot in the path section, so writing through it changes what the
    // start function reads.
    char (&slot)[mirt::kPathSlot];
    void (*start)();
  } cases[] = {
      {path.scheduleEditorExe, [] { mirt::StartScheduleEditor(1); }},
      {path.birthdayEditorExe, [] { mirt::StartBirthdayEditor(); }},
      {path.customizerExe, [] {
         EXPECT_EQ(mirt::StartCustomiser(*mirt::Globals().views.path, mirt::CustomiserPage::Calendar,
                                         g_calendar, mirt::Globals().views.mirt->localeFlag),
                   nullptr);
       }},
      {path.programFile, [] { mirt::StartCalendarForMonth(1); }},
  };
  const std::string missing = InFolder("Missing.EXE");
  for (const Case& c : cases) {
    char kept[mirt::kPathSlot];
    std::memcpy(kept, c.slot, sizeof kept);
    std::strcpy(c.slot, missing.c_str());
    // The reader must be running before the start call, which does not return until its message
    // box is closed.
    BoxReader reader;
    c.start();
    const std::wstring text = reader.Text();
    std::memcpy(c.slot, kept, sizeof kept);
    EXPECT_EQ(text, mirt::SiblingStartFailureText(mirt::Globals().views.mirt->localeFlag, missing,
                                                  ERROR_FILE_NOT_FOUND));
  }
  EXPECT_TRUE(StandinLog().empty());
}

TEST_F(Siblings, ShowListWindowWithoutOpenOnlyPublishes) {
  Select(2026, 5, 6);
  mirt::ShowListWindow(0);
  Pump(200);
  EXPECT_TRUE(WindowsOfClass(mirt::kListClassW).empty());
  const DateRecord& published = mirt::Globals().views.day->selected;
  // Packs the date into one number, so one comparison covers year, month and day.
  EXPECT_EQ(published.year * 10000 + published.month * 100 + published.day, 20260506);
}

}  // namespace
