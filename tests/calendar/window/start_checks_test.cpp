// What the first calendar checks as it starts, with Mirt.exe as a process: a schedule or
// birthday folder that does not exist is told once, and the temporaries that killed writes
// left beside the family's files are removed, no other file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/replace_names.h"
#include "tests/calendar/window/calendar_process.h"

namespace mirt::test {
namespace {

// An id no process has (never a Windows process id).
constexpr unsigned long kGoneWriter = 0x7ffffff0;

// Both processes are fixture members rather than locals, so TearDown can still end them when a
// failed ASSERT returns from a test body early.
class StartChecks : public ::testing::Test {
 protected:
  // A failed ASSERT here skips the test body, so no calendar is started beside one that is already
  // running.
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "another calendar is running"; }
  void TearDown() override {
    for (CalendarRun* c : {&run, &second})
      if (c->process.Started()) {
        c->process.Kill();
        c->process.Close();
      }
    // Passing nullptr deletes the variable. It belongs to the test process, whose environment
    // later child processes would otherwise inherit.
    SetEnvironmentVariableA("MIRT_TEST_CLOCK_FILE", nullptr);
  }
  CalendarRun run;
  CalendarRun second;
};

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Every visible box of the process.
std::vector<HWND> Boxes(DWORD pid) {
  std::vector<HWND> out;
  // #32770 is the window class of system dialogs and message boxes. Each search resumes behind the
  // last hit, and the process id then drops the boxes of other programs.
  for (HWND w = FindWindowW(L"#32770", nullptr); w; w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == pid && IsWindowVisible(w)) out.push_back(w);
  }
  return out;
}

void CloseBox(HWND box) {
  // Posted, not sent, so the call returns at once. The wait below lets callers look for a next box
  // without finding this one again.
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  WaitUntil([&] { return !IsWindow(box); }, 5000);
}

std::wstring Wide(const std::string& ansi) {
  // With length -1 the count includes the terminating null: "abc" gives n = 4 and a string of 3.
  // The second call writes that null over the string's own terminator.
  const int n = MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n > 0 ? n - 1 : 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, ansi.c_str(), -1, out.data(), n);
  return out;
}

// The box's text with the lines a long path was broken into joined again.
std::wstring Joined(std::wstring text) {
  // Only the CR LF goes and the backslash before it stays, so "C:\", a line break and "typo"
  // become "C:\typo". Breaks elsewhere in the text are kept.
  for (std::size_t at; (at = text.find(L"\\\r\n")) != std::wstring::npos;) text.erase(at + 1, 2);
  return text;
}

TEST_F(StartChecks, AScheduleFolderThatDoesNotExistIsToldOnceByTheFirstCalendar) {
  ProgramFolder folder("start-nofolder");
  folder.UseTestClock("2026-06-10");
  const std::string missing = folder.File("typo");
  // Both keys name the same missing folder, which is why a single box is expected below.
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n[dir]\r\nschpath=" + missing + "\r\nbirpath=" + missing + "\r\n");
  run = StartCalendar(folder);
  const DWORD pid = run.process.info.dwProcessId;
  HWND box = WaitForBox(pid);
  ASSERT_NE(box, nullptr);
  const std::wstring text = Joined(BoxText(box));
  EXPECT_NE(text.find(L"予定のフォルダが見つかりません"), std::wstring::npos);
  EXPECT_NE(text.find(Wide(missing)), std::wstring::npos);
  CloseBox(box);
  // The handle is stored in run because Close() is called on it at the end.
  ASSERT_NE(run.window = WaitForWindow(pid, "Mirt"), nullptr);
  EXPECT_TRUE(Boxes(pid).empty()) << "one folder, one box";
  // A second calendar shares the first one's settings: it says nothing.
  second = StartCalendar(folder);
  ASSERT_NE(second.window, nullptr);
  EXPECT_TRUE(Boxes(second.process.info.dwProcessId).empty());
  EXPECT_EQ(second.Close(), 0u);
  EXPECT_EQ(run.Close(), 0u);
}

TEST_F(StartChecks, TwoFoldersThatDoNotExistAreToldOneAfterTheOther) {
  ProgramFolder folder("start-twofolders");
  folder.UseTestClock("2026-06-10");
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n[dir]\r\nschpath=" + folder.File("no schedules") +
                               "\r\nbirpath=" + folder.File("no birthdays") + "\r\n");
  run = StartCalendar(folder);
  const DWORD pid = run.process.info.dwProcessId;
  std::vector<std::wstring> told;
  // Each box is closed before the next is awaited, and the order matters: told[0] must be about
  // schedules, told[1] about birthdays.
  for (int i = 0; i < 2; ++i) {
    HWND box = WaitForBox(pid);
    ASSERT_NE(box, nullptr) << i;
    told.push_back(Joined(BoxText(box)));
    CloseBox(box);
  }
  EXPECT_NE(told[0].find(L"予定のフォルダ"), std::wstring::npos);
  EXPECT_NE(told[0].find(L"no schedules"), std::wstring::npos);
  EXPECT_NE(told[1].find(L"誕生日のフォルダ"), std::wstring::npos);
  EXPECT_NE(told[1].find(L"no birthdays"), std::wstring::npos);
  ASSERT_NE(run.window = WaitForWindow(pid, "Mirt"), nullptr);
  EXPECT_TRUE(Boxes(pid).empty());
  EXPECT_EQ(run.Close(), 0u);
}

TEST_F(StartChecks, LeftoversOfKilledWritesAreRemovedAndNoOtherFile) {
  ProgramFolder folder("start-leftovers");
  folder.UseTestClock("2026-06-10");
  CreateDirectoryA(folder.File("sch").c_str(), nullptr);
  folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n[dir]\r\nschpath=" + folder.File("sch") +
                               "\r\nbirpath=" + folder.File("sch") + "\r\n");
  // Two forms of name, one made from a process id and a number, the other a plain ".new", spread
  // over the schedule folder and the program folder.
  const std::vector<std::string> leftovers = {
      "sch\\" + TemporaryName("sch20268.cal", kGoneWriter, 1), "sch\\sch20269.cal.new",
      TemporaryName("DOff2026.cal", kGoneWriter, 2), TemporaryName("Mirt.ini", kGoneWriter, 3)};
  // These sit close to the names above: the real file beside its own temporary, ".new" files of
  // other names, and a ".bak" copy.
  const std::vector<std::string> kept = {"sch\\sch20268.cal", "sch\\notes.txt.new", "feed.ics.new",
                                         "sch\\sch20268.cal.bak"};
  for (const std::string& name : leftovers) folder.Write(name, std::string(100000, 'x'));
  for (const std::string& name : kept) folder.Write(name, "kept");
  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  // Checked without waiting, so the removal has to be finished by the time StartCalendar returns
  // with a window.
  for (const std::string& name : leftovers) EXPECT_FALSE(Exists(folder.File(name))) << name;
  // Comparing the content catches a file that was rewritten as well as one that was deleted.
  for (const std::string& name : kept) EXPECT_EQ(folder.Read(name), "kept") << name;
  EXPECT_TRUE(Boxes(run.process.info.dwProcessId).empty());
  EXPECT_EQ(run.Close(), 0u);
}

}  // namespace
}  // namespace mirt::test
