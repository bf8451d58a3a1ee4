// The file to subscribe to, with Mirt.exe as a process: written at start and after the
// reload an editor's save posts and after a day-off toggle, the same bytes as `mirtcal ics`
// over the same folder and range apart from DTSTAMP; one box for a failure however many
// saves follow, told again only after a write succeeded; nothing written when off.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "family/win32/family_messages.h"
#include "ical/component.h"
#include "mirtcal/commands.h"
#include "mirtcal/text_sink.h"
#include "resources/resource_ids.h"
#include "schedule/file_names.h"
#include "tests/calendar/window/calendar_process.h"

namespace mirt::test {
namespace {

constexpr char kToday[] = "2026-06-10";

class Subscription : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "another calendar is running"; }
  void TearDown() override {
    for (CalendarRun* c : {&run, &second})
      if (c->process.Started()) {
        c->process.Kill();
        c->process.Close();
      }
    StopTestClock();
  }
  // A folder whose schedules live in "sch", with these [env] lines in Mirt.ini.
  ProgramFolder Folder(const std::string& name, const std::string& envLines) {
    ProgramFolder folder(name);
    CreateDirectoryA(folder.File("sch").c_str(), nullptr);
    folder.Write("Mirt.ini", "[env]\r\ncdt=0\r\n" + envLines + "[dir]\r\nschpath=" +
                                 folder.File("sch") + "\r\nbirpath=" + folder.File("sch") + "\r\n");
    folder.UseTestClock(kToday);
    return folder;
  }
  CalendarRun run;
  CalendarRun second;
};

// An entry on a day of June 2026, added to the one-off file as an editor saves it.
void AddEntry(const ProgramFolder& folder, int day, const std::string& text) {
  char name[32];
  std::snprintf(name, sizeof name, "sch\\sch2026%c.cal", FormatMonthCharacter(6));
  std::string bytes;
  if (GetFileAttributesA(folder.File(name).c_str()) != INVALID_FILE_ATTRIBUTES) bytes = folder.Read(name);
  folder.Write(name, bytes + ":" + std::to_string(day) + "\r\n" + text + "\r\n");
}

// The text without its DTSTAMP lines, the one part that differs between two runs.
std::string WithoutStamps(const std::string& text) {
  std::string out;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("DTSTAMP:", 0) != 0) out += line + "\n";
  return out;
}

// What `mirtcal ics` writes over the folder for the subscription's kinds and range.
std::string ToolExport(const ProgramFolder& folder) {
  std::vector<std::string> args = {"2025-06-10", "2028-06-10", "--dir", folder.dir,
                                   "--days-off", "--schedules", "--birthdays"};
  mirtcal::CommandArgs views(args.begin(), args.end());
  std::string outText, errText;
  mirtcal::TextSink out(outText), err(errText);
  mirtcal::CommandContext context{out, err, folder.dir};
  EXPECT_EQ(mirtcal::RunIcsCommand(views, context), mirtcal::kExitOk) << errText;
  return outText;
}

bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

// Whether the file (when it exists) holds an event with that summary.
bool HasSummary(const std::string& bytes, const std::string& summary) {
  std::vector<ical::Component> calendars;
  ical::Reason problem;
  if (!ical::ReadCalendars(bytes, calendars, problem) || calendars.empty()) return false;
  for (const ical::Component& c : calendars[0].children)
    if (c.name == "VEVENT" && c.Find("SUMMARY") && c.Find("SUMMARY")->value == summary) return true;
  return false;
}

// Every visible box of the process.
std::vector<HWND> Boxes(DWORD pid) {
  std::vector<HWND> out;
  for (HWND w = FindWindowW(L"#32770", nullptr); w; w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == pid && IsWindowVisible(w)) out.push_back(w);
  }
  return out;
}

// The day-off file of 2026, wherever the folder keeps it; empty while there is none.
std::string DayOffBytes(const ProgramFolder& folder) {
  for (const char* name : {"DOff2026.cal", "sch\\DOff2026.cal"})
    if (Exists(folder.File(name))) return folder.Read(name);
  return "";
}

// The reload an editor's save sends, handled before this returns, then a day-off toggle
// posted behind whatever that reload posted: once the toggle's file changed, both are done.
void SaveAndWait(const CalendarRun& run, const ProgramFolder& folder) {
  SendMessageW(run.window, WM_CALENDAR_RELOAD, 0, 0);
  const std::string before = DayOffBytes(folder);
  PostMessageW(run.window, WM_COMMAND, IDM_DAY_OFF, 0);
  ASSERT_TRUE(WaitUntil([&] { return DayOffBytes(folder) != before; }));
}

void CloseBox(HWND box) {
  PostMessageW(box, WM_COMMAND, IDOK, 0);
  WaitUntil([&] { return !IsWindow(box); }, 5000);
}

TEST_F(Subscription, WrittenAtStartAfterAnEditorsSaveAndAfterADayOffToggleAsMirtcalWritesIt) {
  ProgramFolder folder = Folder("sub-write", "ics=1\r\nicsfile=" + std::string("feed.ics") + "\r\n");
  AddEntry(folder, 12, "Dentist");
  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  const std::string feed = folder.File("feed.ics");  // a relative name is in the program folder
  ASSERT_TRUE(WaitUntil([&] { return Exists(feed) && HasSummary(folder.Read("feed.ics"), "Dentist"); }));
  EXPECT_EQ(WithoutStamps(folder.Read("feed.ics")), WithoutStamps(ToolExport(folder)));

  // An editor's save: the file replaced, then the reload every editor posts.
  AddEntry(folder, 20, "Piano lesson");
  PostMessageW(run.window, WM_CALENDAR_RELOAD, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return HasSummary(folder.Read("feed.ics"), "Piano lesson"); }));
  EXPECT_EQ(WithoutStamps(folder.Read("feed.ics")), WithoutStamps(ToolExport(folder)));

  // The day-off toggle on today (a Wednesday): a day off, told by the refresh broadcast.
  PostMessageW(run.window, WM_COMMAND, IDM_DAY_OFF, 0);
  ASSERT_TRUE(WaitUntil([&] { return HasSummary(folder.Read("feed.ics"), "休日"); }));
  EXPECT_FALSE(DayOffBytes(folder).empty());
  EXPECT_EQ(WithoutStamps(folder.Read("feed.ics")), WithoutStamps(ToolExport(folder)));
  EXPECT_FALSE(Exists(feed + ".new"));
  EXPECT_TRUE(Boxes(run.process.info.dwProcessId).empty());
  EXPECT_EQ(run.Close(), 0u);
}

TEST_F(Subscription, AFailureIsToldOnceOverTwoSavesAndAgainOnlyAfterASuccess) {
  ProgramFolder folder = Folder("sub-fail", "ics=1\r\nicsfile=" + std::string("feed.ics") + "\r\n");
  const std::string feed = folder.File("feed.ics");
  CreateDirectoryA(feed.c_str(), nullptr);  // a folder in the way
  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  const DWORD pid = run.process.info.dwProcessId;
  HWND box = WaitForBox(pid);
  ASSERT_NE(box, nullptr);
  const std::wstring text = BoxText(box);
  EXPECT_NE(text.find(L"feed.ics"), std::wstring::npos);
  CloseBox(box);

  // Two saves while the folder is still in the way (each with the toggle's own broadcast):
  // no box comes of them.
  AddEntry(folder, 12, "First save");
  SaveAndWait(run, folder);
  AddEntry(folder, 13, "Second save");
  SaveAndWait(run, folder);
  EXPECT_TRUE(Boxes(pid).empty());
  // Once the folder is gone, the next save writes the file.
  ASSERT_TRUE(RemoveDirectoryA(feed.c_str()));
  PostMessageW(run.window, WM_CALENDAR_RELOAD, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return Exists(feed) && HasSummary(folder.Read("feed.ics"), "Second save"); }));
  EXPECT_TRUE(Boxes(pid).empty());

  // After a success, a new failure (the file held open by a reader) is told again, once.
  HANDLE held = CreateFileA(feed.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  AddEntry(folder, 14, "Third save");
  PostMessageW(run.window, WM_CALENDAR_RELOAD, 0, 0);
  box = WaitForBox(pid);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(BoxText(box).find(L"feed.ics"), std::wstring::npos);
  PostMessageW(run.window, WM_CALENDAR_RELOAD, 0, 0);
  CloseBox(box);
  CloseHandle(held);
  EXPECT_FALSE(HasSummary(folder.Read("feed.ics"), "Third save"));
  PostMessageW(run.window, WM_CALENDAR_RELOAD, 0, 0);
  ASSERT_TRUE(WaitUntil([&] { return HasSummary(folder.Read("feed.ics"), "Third save"); }));
  EXPECT_TRUE(Boxes(pid).empty());
  EXPECT_FALSE(Exists(feed + ".new"));
  EXPECT_EQ(run.Close(), 0u);
}

// The system's words for access denied, in the language of the test's system.
std::wstring AccessDenied() {
  return GetACP() == 932 ? L"アクセスが拒否されました。 (5)" : L"Access denied. (5)";
}

TEST_F(Subscription, AReadOnlyFileIsRefusedWithTheSystemsReasonAndKept) {
  ProgramFolder folder = Folder("sub-readonly", "ics=1\r\nicsfile=feed.ics\r\n");
  const std::string old = "BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n";
  folder.Write("feed.ics", old);
  SetFileAttributesA(folder.File("feed.ics").c_str(), FILE_ATTRIBUTE_READONLY);
  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  HWND box = WaitForBox(run.process.info.dwProcessId);
  ASSERT_NE(box, nullptr);
  const std::wstring text = BoxText(box);
  EXPECT_NE(text.find(L"feed.ics"), std::wstring::npos);
  EXPECT_NE(text.find(AccessDenied()), std::wstring::npos);
  CloseBox(box);
  EXPECT_EQ(folder.Read("feed.ics"), old);
  EXPECT_NE(GetFileAttributesA(folder.File("feed.ics").c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
  EXPECT_EQ(run.Close(), 0u);
  SetFileAttributesA(folder.File("feed.ics").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// A path longer than a path may be is refused whole, not cut (".ics" lost) into another
// file's name; its box breaks it into lines so that the box stays within the screen.
TEST_F(Subscription, AFileNameTooLongIsRefusedAndItsBoxFitsTheScreen) {
  std::string deep;
  for (int i = 0; i < 30; ++i) deep += "folder" + std::to_string(i) + "\\";
  const std::string file = "C:\\" + deep + "feed.ics";  // 274 bytes
  ASSERT_GT(file.size(), 259u);
  ProgramFolder folder = Folder("sub-long", "ics=1\r\nicsfile=" + file + "\r\n");
  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  HWND box = WaitForBox(run.process.info.dwProcessId);
  ASSERT_NE(box, nullptr);
  const std::wstring text = BoxText(box);
  EXPECT_NE(text.find(L"長すぎる"), std::wstring::npos) << "a Japanese calendar's words";
  EXPECT_NE(text.find(L"feed.ics"), std::wstring::npos);
  RECT frame{}, screen{};
  GetWindowRect(box, &frame);
  GetWindowRect(GetDesktopWindow(), &screen);
  EXPECT_LE(frame.right - frame.left, 640) << "the box is no wider than a small screen";
  EXPECT_GE(frame.left, screen.left);
  EXPECT_LE(frame.right, screen.right);
  CloseBox(box);
  EXPECT_EQ(run.Close(), 0u);
  EXPECT_FALSE(Exists(file.substr(0, 259)));
}

// The writer shows itself by its box: with a folder in the way, only the first calendar
// tells; the second says nothing while the first runs and takes over once it has closed.
TEST_F(Subscription, OnlyTheFirstCalendarWritesAndTheNextTakesOverWhenItCloses) {
  ProgramFolder folder = Folder("sub-two", "ics=1\r\nicsfile=feed.ics\r\n");
  CreateDirectoryA(folder.File("feed.ics").c_str(), nullptr);
  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  HWND box = WaitForBox(run.process.info.dwProcessId);
  ASSERT_NE(box, nullptr);
  CloseBox(box);
  second = StartCalendar(folder);
  ASSERT_NE(second.window, nullptr);
  const DWORD pid = second.process.info.dwProcessId;
  AddEntry(folder, 12, "Saved");
  SaveAndWait(second, folder);
  SaveAndWait(second, folder);
  EXPECT_TRUE(Boxes(pid).empty());
  EXPECT_TRUE(Boxes(run.process.info.dwProcessId).empty());
  EXPECT_EQ(run.Close(), 0u);
  PostMessageW(second.window, WM_CALENDAR_RELOAD, 0, 0);
  box = WaitForBox(pid);
  ASSERT_NE(box, nullptr);
  EXPECT_NE(BoxText(box).find(L"feed.ics"), std::wstring::npos);
  CloseBox(box);
  EXPECT_EQ(second.Close(), 0u);
}

TEST_F(Subscription, OffByDefaultWritesNothing) {
  ProgramFolder folder = Folder("sub-off", "icsfile=feed.ics\r\n");
  run = StartCalendar(folder);
  ASSERT_NE(run.window, nullptr);
  AddEntry(folder, 12, "Not exported");
  SaveAndWait(run, folder);
  EXPECT_EQ(run.Close(), 0u);
  EXPECT_FALSE(Exists(folder.File("feed.ics")));
  EXPECT_FALSE(Exists(folder.File("feed.ics.new")));
}

}  // namespace
}  // namespace mirt::test
