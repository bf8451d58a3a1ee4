// Timed reminders under Wine, with the clock the test moves: the notice at the lead and not
// before, snooze, close and a restart, missed ones, two calendars, a saved entry, rmd=0,
// and the schedule editor opened from the notice.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/sjis_literal.h"
#include "family/win32/family_messages.h"
#include "family/win32/wide_text.h"
#include "tests/calendar/window/calendar_process.h"

namespace mirt::test {
namespace {

// Control ids the notice must use: the tests find its buttons and texts by them. Entry lines are
// numbered upward from kFirstLine, so two entries would be 200 and 201.
constexpr int kCloseButton = 100, kSnoozeButton = 101, kOpenButton = 103, kFirstLine = 200;

// Kept as bytes because the same string is written to the schedule file and expected back, byte
// for byte, in Reminder.dat; window texts are compared as wide strings through Contains.
const std::string kMeeting = Sjis(u8"10:00 会議").c_str();

// The owning process is kept with the window so that, with two calendars running, a test can tell
// which of them reminds.
struct Notice {
  HWND window = nullptr;
  DWORD process = 0;
};

// EnumWindows callback; `out` carries the address of the caller's vector. A hidden notice is left
// out, so a notice that is hidden rather than destroyed also counts as gone.
BOOL CALLBACK CollectNotice(HWND window, LPARAM out) {
  char name[32] = "";
  GetClassNameA(window, name, sizeof name);
  if (std::string(name) == kReminderClass && IsWindowVisible(window)) {
    Notice n{window, 0};
    GetWindowThreadProcessId(window, &n.process);
    reinterpret_cast<std::vector<Notice>*>(out)->push_back(n);
  }
  // TRUE keeps the enumeration going, so a second notice is counted too and cannot hide behind the
  // first.
  return TRUE;
}

std::vector<Notice> Notices() {
  std::vector<Notice> found;
  EnumWindows(CollectNotice, reinterpret_cast<LPARAM>(&found));
  return found;
}

// The notice's lines as a screen reader reads them: the texts of its static controls.
std::vector<std::wstring> Lines(HWND notice) {
  std::vector<std::wstring> lines;
  // Stops at the first missing id: with 200 present and 201 absent the result is one line. The ids
  // must therefore have no gap.
  for (int i = 0; HWND line = GetDlgItem(notice, kFirstLine + i); ++i) {
    wchar_t text[512] = L"";
    GetWindowTextW(line, text, 512);
    lines.push_back(text);
  }
  return lines;
}

// Converts the UTF-8 literal to wide text before searching; with its terminator it must fit in 256
// characters.
bool Contains(const std::wstring& text, const char8_t* utf8) {
  const char* bytes = reinterpret_cast<const char*>(utf8);
  wchar_t want[256] = L"";
  MultiByteToWideChar(CP_UTF8, 0, bytes, -1, want, 256);
  return text.find(want) != std::wstring::npos;
}

// Folder and Start return references into the two vectors, so a test reserves room for everything
// it will add before its first call; a reallocation would leave those references dangling.
class Reminders : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "another calendar is running"; }
  void TearDown() override {
    // A failed ASSERT leaves a test before its Close calls, so a calendar can still be running
    // here; left alive, it would make the next SetUp fail.
    for (CalendarRun& c : runs)
      if (c.process.Started()) {
        c.process.Kill();
        c.process.Close();
      }
    SetEnvironmentVariableA("MIRT_TEST_CLOCK_FILE", nullptr);
  }
  // A folder with the entry "10:00 会議" on 2026-03-04 (and `more` lines), the clock at `time`.
  ProgramFolder& Folder(const std::string& name, const std::string& env, const char* time,
                        const std::string& more = "") {
    folders.emplace_back(name);
    ProgramFolder& f = folders.back();
    // `env` lands inside [env], so it must consist of whole lines, each with its line end.
    f.Write("Mirt.ini", "[env]\r\ncdt=0\r\nmidi=0\r\n" + env);
    // ":4" opens the 4th of the month, and the lines after it belong to that day, so entries in
    // `more` fall on 2026-03-04 too.
    f.Write("sch20263.cal", ":4\r\n" + kMeeting + "\r\n" + more);
    f.UseTestClock(std::string("2026-03-04 ") + time);
    return f;
  }
  CalendarRun& Start(const ProgramFolder& f) {
    runs.push_back(StartCalendar(f));
    EXPECT_NE(runs.back().window, nullptr);
    return runs.back();
  }
  // Success costs the full wait in real time; a notice that appears ends it early with false.
  static bool NoNoticeFor(DWORD ms) {
    return !WaitUntil([] { return !Notices().empty(); }, ms);
  }
  // Null after the time-out, so callers assert the result before using it.
  static HWND WaitNotice(DWORD ms = 5000) {
    HWND found = nullptr;
    WaitUntil([&] {
      const std::vector<Notice> n = Notices();
      found = n.empty() ? nullptr : n.front().window;
      return found != nullptr;
    }, ms);
    return found;
  }
  static void Press(HWND notice, int button) {
    // SendMessage returns once the notice has handled the command, but tests still poll for its
    // disappearance instead of expecting it at once.
    SendMessageW(notice, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(notice, button)));
  }
  std::vector<ProgramFolder> folders;
  std::vector<CalendarRun> runs;
};

TEST_F(Reminders, NoticeAtTheLeadNotBeforeAndClosedStaysClosedAfterARestart) {
  folders.reserve(1);
  runs.reserve(2);
  // With a lead of 10 the 10:00 entry is due at 09:50, so the calendar starts one minute early.
  ProgramFolder& f = Folder("remind-lead", "rmd=10\r\n", "09:49:00");
  CalendarRun& c = Start(f);
  EXPECT_TRUE(NoNoticeFor(2500));
  f.SetClock("2026-03-04 09:50:00");
  HWND notice = WaitNotice();
  ASSERT_NE(notice, nullptr);
  EXPECT_NE(GetWindowLongPtrW(notice, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  const std::vector<std::wstring> lines = Lines(notice);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Contains(lines[0], u8"2026/03/04")) << lines[0];
  EXPECT_TRUE(Contains(lines[0], u8"10:00")) << lines[0];
  EXPECT_TRUE(Contains(lines[0], u8"会議")) << lines[0];
  EXPECT_FALSE(Contains(lines[0], u8"見逃した")) << lines[0];
  // The buttons as the user reads them.
  wchar_t text[64] = L"";
  GetWindowTextW(GetDlgItem(notice, kCloseButton), text, 64);
  EXPECT_TRUE(Contains(text, u8"閉じる"));
  GetWindowTextW(GetDlgItem(notice, kSnoozeButton), text, 64);
  EXPECT_TRUE(Contains(text, u8"5分後に再通知"));
  GetWindowTextW(GetDlgItem(notice, kOpenButton), text, 64);
  EXPECT_TRUE(Contains(text, u8"予定を開く"));

  Press(notice, kCloseButton);
  EXPECT_TRUE(WaitUntil([] { return Notices().empty(); }, 3000));
  // Closing leaves exactly one record, with date, time and entry text; the whole file is compared.
  EXPECT_EQ(f.Read("Reminder.dat"), "20260304 1000 - " + kMeeting + "\r\n");
  EXPECT_TRUE(NoNoticeFor(2500));
  EXPECT_EQ(c.Close(), 0u);

  // 09:55 lies between the lead and the entry, where an entry not yet dismissed would be shown;
  // the new process can know of the closing only from what the first one left behind.
  f.SetClock("2026-03-04 09:55:00");
  CalendarRun& again = Start(f);
  EXPECT_TRUE(NoNoticeFor(3000));
  EXPECT_EQ(again.Close(), 0u);
}

TEST_F(Reminders, SnoozeBringsItBackFiveMinutesLater) {
  folders.reserve(1);
  runs.reserve(1);
  ProgramFolder& f = Folder("remind-snooze", "", "09:50:00");
  CalendarRun& c = Start(f);
  HWND notice = WaitNotice();
  ASSERT_NE(notice, nullptr);
  Press(notice, kSnoozeButton);
  EXPECT_TRUE(WaitUntil([] { return Notices().empty(); }, 3000));
  // Snoozed at 09:50, the notice is due again at 09:55; this is 30 seconds short of it.
  f.SetClock("2026-03-04 09:54:30");
  EXPECT_TRUE(NoNoticeFor(2500));
  f.SetClock("2026-03-04 09:55:00");
  notice = WaitNotice();
  ASSERT_NE(notice, nullptr);
  const std::vector<std::wstring> lines = Lines(notice);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Contains(lines[0], u8"会議"));
  EXPECT_FALSE(Contains(lines[0], u8"見逃した"));
  EXPECT_EQ(c.Close(), 0u);
}

TEST_F(Reminders, MissedWhileNoCalendarRanShowsAsMissedAtStart) {
  folders.reserve(1);
  runs.reserve(1);
  ProgramFolder& f = Folder("remind-missed", "", "10:30:00");
  CalendarRun& c = Start(f);
  HWND notice = WaitNotice();
  ASSERT_NE(notice, nullptr);
  const std::vector<std::wstring> lines = Lines(notice);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Contains(lines[0], u8"見逃した通知")) << lines[0];
  EXPECT_TRUE(Contains(lines[0], u8"10:00")) << lines[0];
  EXPECT_EQ(c.Close(), 0u);
}

TEST_F(Reminders, LeadZeroShowsNothing) {
  folders.reserve(1);
  runs.reserve(1);
  // At 09:55 a ten-minute lead would already have given a notice, so the silence comes from rmd=0.
  ProgramFolder& f = Folder("remind-off", "rmd=0\r\n", "09:55:00");
  CalendarRun& c = Start(f);
  EXPECT_TRUE(NoNoticeFor(3000));
  EXPECT_FALSE(WaitUntil([&] { return !f.Read("Reminder.dat").empty(); }, 200));
  EXPECT_EQ(c.Close(), 0u);
}

TEST_F(Reminders, TwoCalendarsGiveOneNoticeAndTheOtherRemindsWhenTheFirstCloses) {
  folders.reserve(1);
  // Without room for two, the second Start could move the vector's elements and invalidate
  // `first`, which is used below.
  runs.reserve(2);
  ProgramFolder& f = Folder("remind-two", "", "09:49:00", "11:00 call\r\n");
  CalendarRun& first = Start(f);
  CalendarRun& second = Start(f);
  f.SetClock("2026-03-04 09:50:00");
  ASSERT_NE(WaitNotice(), nullptr);
  Sleep(2500);  // the other calendar wakes too, and stays silent
  std::vector<Notice> shown = Notices();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].process, first.process.info.dwProcessId);
  Press(shown[0].window, kCloseButton);
  EXPECT_TRUE(WaitUntil([] { return Notices().empty(); }, 3000));

  EXPECT_EQ(first.Close(), 0u);
  // Ten minutes before the 11:00 entry, with only the second calendar left to remind.
  f.SetClock("2026-03-04 10:50:00");
  HWND notice = WaitNotice();
  ASSERT_NE(notice, nullptr);
  shown = Notices();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].process, second.process.info.dwProcessId);
  const std::vector<std::wstring> lines = Lines(notice);
  ASSERT_EQ(lines.size(), 1u);  // the dismissed meeting stays away
  EXPECT_TRUE(Contains(lines[0], u8"11:00 call")) << lines[0];
  EXPECT_EQ(second.Close(), 0u);
}

// As the schedule editor saves: the file replaced, then the reload it sends every calendar.
TEST_F(Reminders, AnEntrySavedWhileTheCalendarRunsRemindsAtItsTime) {
  folders.reserve(1);
  runs.reserve(1);
  ProgramFolder& f = Folder("remind-saved", "", "11:00:00");
  // Marks the meeting as dismissed beforehand; otherwise it would show as missed at 11:00 and
  // spoil the quiet waits.
  f.Write("Reminder.dat", "20260304 1000 - " + kMeeting + "\r\n");
  CalendarRun& c = Start(f);
  EXPECT_TRUE(NoNoticeFor(2000));
  f.Write("sch20263.cal", ":4\r\n" + kMeeting + "\r\n13:30 review\r\n");
  PostMessageA(c.window, WM_CALENDAR_RELOAD, 0, 0);
  EXPECT_TRUE(NoNoticeFor(2000));
  // Ten minutes before 13:30, the entry added after the start.
  f.SetClock("2026-03-04 13:20:00");
  HWND notice = WaitNotice();
  ASSERT_NE(notice, nullptr);
  const std::vector<std::wstring> lines = Lines(notice);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(Contains(lines[0], u8"13:30 review")) << lines[0];
  // The file changes again while the notice is open: it stays, listing the entry once.
  f.Write("sch20263.cal", ":4\r\n" + kMeeting + "\r\n13:30 review\r\n15:00 later\r\n");
  PostMessageA(c.window, WM_CALENDAR_RELOAD, 0, 0);
  // The reload is only posted, so the calendar needs time to act on it before the notice is
  // checked.
  Sleep(2000);
  ASSERT_TRUE(IsWindow(notice));
  // The 15:00 entry is not due at 13:20, and the review must not be added a second time.
  EXPECT_EQ(Lines(notice).size(), 1u);
  EXPECT_EQ(c.Close(), 0u);
}

TEST_F(Reminders, OpenShowsTheScheduleEditorOnTheDay) {
  folders.reserve(1);
  runs.reserve(1);
  ProgramFolder& f = Folder("remind-open", "", "09:50:00");
  // Done before the start, so the editor is already in the calendar's folder when the button asks
  // for it.
  CopyFileA((BinDir() + "\\Pelk.EXE").c_str(), f.File("Pelk.EXE").c_str(), FALSE);
  CalendarRun& c = Start(f);
  HWND notice = WaitNotice();
  ASSERT_NE(notice, nullptr);
  Press(notice, kOpenButton);
  HWND editor = nullptr;
  EXPECT_TRUE(WaitUntil([&] { return (editor = FindWindowA(kScheduleEditorClass, nullptr)); },
                        10000));
  if (editor) {
    wchar_t title[128] = L"";
    GetWindowTextW(editor, title, 128);
    // Any of three spellings of 4 March will do; the test checks the day, not the title's layout.
    EXPECT_TRUE(Contains(title, u8"3月4日") || Contains(title, u8"3/4") || Contains(title, u8"03/04"))
        << title;
    DWORD pid = 0;
    GetWindowThreadProcessId(editor, &pid);
    // The editor is a process of its own and not in `runs`, so TearDown would not end it.
    PostMessageA(editor, WM_CLOSE, 0, 0);
  }
  EXPECT_EQ(c.Close(), 0u);
}

}  // namespace
}  // namespace mirt::test
