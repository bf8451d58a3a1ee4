// Mirt.exe started as processes: first and later instances, the shared count through
// starts, closes and a kill, the last calendar's close, the missing-holiday warning, and
// the date watch with a clock the test moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "family/sections_layout.h"
#include "family/win32/family_messages.h"
#include "family/win32/wide_text.h"
#include "tests/calendar/window/calendar_process.h"
#include "tests/calendar/window/painted_month.h"
#include "tests/support/absurd_settings.h"

namespace mirt::test {
namespace {

// Runs Mirt.exe as real processes and checks what they do together: who counts as the last
// calendar, what is saved at the close, who watches the date and which start date is taken. Each
// test builds its own folder and Mirt.ini, starts calendars through the fixture, and judges them
// by their windows, exit codes, settings file and shared sections. The sections are found by fixed
// names, so tests cannot overlap: each needs none to exist at its start and closes its calendars
// before it ends.
DateRecord SharedToday() { return SharedDay().today; }

class CalendarSystem : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "another calendar is running"; }
  void TearDown() override {
    for (CalendarRun& c : left) {
      if (c.process.Started()) {
        c.process.Kill();
        c.process.Close();
      }
    }
    StopTestClock();
  }
  CalendarRun& Start(const ProgramFolder& folder, const std::string& arguments = "") {
    left.push_back(StartCalendar(folder, arguments));
    return left.back();
  }
  std::vector<CalendarRun> left;
};

TEST_F(CalendarSystem, CountFollowsStartsAndClosesInEveryOrder) {
  ProgramFolder folder("count");
  folder.Write("Mirt.ini", "[env]\ncdt=0\n");
  left.reserve(8);
  CalendarRun& first = Start(folder);
  ASSERT_NE(first.window, nullptr);
  // The count is one less than the number of calendars: 0 with one running, 1 with two.
  EXPECT_EQ(InstanceCount(), 0);
  CalendarRun& second = Start(folder);
  ASSERT_NE(second.window, nullptr);
  EXPECT_NE(second.window, first.window);
  EXPECT_EQ(InstanceCount(), 1);
  EXPECT_EQ(second.Close(), 0u);
  EXPECT_EQ(InstanceCount(), 0);
  EXPECT_TRUE(IsWindow(first.window));
  // The first closes while a later one runs: the later one is then the only calendar.
  CalendarRun& third = Start(folder);
  // Two run again, the first and the third, so the count is back at 1.
  EXPECT_EQ(InstanceCount(), 1);
  EXPECT_EQ(first.Close(), 0u);
  EXPECT_EQ(InstanceCount(), 0);
  EXPECT_EQ(third.Close(), 0u);
  EXPECT_FALSE(SectionsExist());
}

TEST_F(CalendarSystem, FiveCalendarsClosedInRandomOrder) {
  ProgramFolder folder("five");
  folder.Write("Mirt.ini", "[env]\ncdt=0\n");
  // A fixed seed, so a failing order comes up again in the next run.
  std::mt19937 random(20261218);
  for (int round = 0; round < 2; ++round) {
    left.clear();
    left.reserve(5);
    for (int i = 0; i < 5; ++i) {
      ASSERT_NE(Start(folder).window, nullptr);
      // Calendar i finds i others before it, so the count goes from 0 to 4.
      EXPECT_EQ(InstanceCount(), i);
    }
    std::vector<int> order = {0, 1, 2, 3, 4};
    std::shuffle(order.begin(), order.end(), random);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(left[order[k]].Close(), 0u) << "round " << round << " close " << k;
      // After close k, 4 - k calendars remain and the count is 3 - k: 3 after the first close, 0
      // after the fourth. The fifth removes the sections, which is checked after the loop.
      if (k < 4) {
        EXPECT_EQ(InstanceCount(), 3 - k) << "round " << round << " close " << k;
      }
    }
    EXPECT_FALSE(SectionsExist());
  }
}

TEST_F(CalendarSystem, TwoCalendarsStartedAtOnceShareOneSectionSet) {
  ProgramFolder folder("race");
  folder.Write("Mirt.ini", "[env]\ncdt=0\n");
  left.reserve(2);
  // StartProgram does not wait for a window as StartCalendar does, so both processes go through
  // their start-up at the same time.
  left.push_back({StartProgram(folder.File("Mirt.exe"), "", folder.dir), nullptr});
  left.push_back({StartProgram(folder.File("Mirt.exe"), "", folder.dir), nullptr});
  for (CalendarRun& c : left) {
    c.window = WaitForWindow(c.process.info.dwProcessId, mirt::kCalendarClass);
    ASSERT_NE(c.window, nullptr);
  }
  // Both joined the same sections: two separate sets, or a lost increment, would show 0.
  EXPECT_EQ(InstanceCount(), 1);
  EXPECT_EQ(left[0].Close(), 0u);
  EXPECT_EQ(InstanceCount(), 0);
  EXPECT_EQ(left[1].Close(), 0u);
  EXPECT_FALSE(SectionsExist());
}

TEST_F(CalendarSystem, SurvivorsOfAKilledCalendarStillShutDown) {
  ProgramFolder folder("killed");
  folder.Write("Mirt.ini", "[env]\ncdt=0\nsav=1\n");
  left.reserve(3);
  CalendarRun& a = Start(folder);
  CalendarRun& b = Start(folder);
  CalendarRun& c = Start(folder);
  ASSERT_NE(c.window, nullptr);
  EXPECT_EQ(InstanceCount(), 2);
  b.process.Kill();
  b.process.Close();
  EXPECT_EQ(InstanceCount(), 2);  // a killed calendar never lowers the count
  EXPECT_EQ(a.Close(), 0u);
  // The killed calendar is still counted, so `c` closes with the count at 1 although no other
  // calendar runs.
  EXPECT_EQ(InstanceCount(), 1);
  // Alone on the desktop: it acts as the last one and saves its position.
  EXPECT_EQ(c.Close(), 0u);
  EXPECT_FALSE(SectionsExist());
  EXPECT_NE(folder.Read("Mirt.ini").find("left="), std::string::npos);
}

TEST_F(CalendarSystem, LastCalendarClosesTheEditorsAndSavesItsPositionOnlyWithSav) {
  // sav=1 must write the position and sav=0 must not; everything else is the same in both rounds.
  for (int sav : {1, 0}) {
    ProgramFolder folder("last" + std::to_string(sav));
    folder.Write("Mirt.ini", "[env]\ncdt=0\nsav=" + std::to_string(sav) + "\n");
    // The family's stand-in keeps a window of the class it is given until it is closed.
    const std::string standin = BinDir() + "\\family_standin.exe";
    CopyFileA(standin.c_str(), folder.File("Pelk.exe").c_str(), FALSE);
    CopyFileA(standin.c_str(), folder.File("Dovn.exe").c_str(), FALSE);
    Process pelk = StartProgram(folder.File("Pelk.exe"), "--window Pelk", folder.dir);
    Process dovn = StartProgram(folder.File("Dovn.exe"), "--window Dovn", folder.dir);
    ASSERT_NE(WaitForWindow(pelk.info.dwProcessId, mirt::kScheduleEditorClass, 20000, false), nullptr);
    ASSERT_NE(WaitForWindow(dovn.info.dwProcessId, mirt::kBirthdayEditorClass, 20000, false), nullptr);
    left.clear();
    left.reserve(2);
    CalendarRun& a = Start(folder);
    CalendarRun& b = Start(folder);
    ASSERT_NE(b.window, nullptr);
    EXPECT_EQ(a.Close(), 0u);
    // Gives an editor that was wrongly told to close the time to exit before the check below.
    Sleep(300);
    EXPECT_EQ(pelk.WaitExit(0), static_cast<DWORD>(STILL_ACTIVE));  // not the last one
    EXPECT_EQ(b.Close(), 0u);
    // Both editors were told to close, and did.
    EXPECT_EQ(pelk.WaitExit(), 0u);
    EXPECT_EQ(dovn.WaitExit(), 0u);
    const std::string ini = folder.Read("Mirt.ini");
    // Both sides are truth values: "left=" has to be present exactly when sav is 1.
    EXPECT_EQ(ini.find("left=") != std::string::npos, sav == 1) << ini;
    EXPECT_NE(ini.find("width="), std::string::npos) << ini;  // the size is kept either way
    pelk.Close();
    dovn.Close();
  }
}

TEST_F(CalendarSystem, MissingHolidayFileWarnsAndRunsOn) {
  ProgramFolder folder("noholiday", false);
  folder.Write("Mirt.ini", "[env]\ncdt=0\n");
  // StartCalendar would sit waiting for the main window while the warning is still open, so the
  // process is started alone and the box answered first.
  left.push_back({StartProgram(folder.File("Mirt.exe"), "", folder.dir), nullptr});
  CalendarRun& c = left.back();
  HWND box = WaitForBox(c.process.info.dwProcessId);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(BoxText(box), L"HOLIDAY.DAT が見つかりません.");
  // Acts like a press of OK, posted because the box belongs to another process.
  PostMessageA(box, WM_COMMAND, IDOK, 0);
  c.window = WaitForWindow(c.process.info.dwProcessId, mirt::kCalendarClass);
  ASSERT_NE(c.window, nullptr);
  EXPECT_EQ(c.Close(), 0u);
}

// Wine reports the system version a program asks for by the version its settings give that
// program's file name.
void SetWineVersion(const char* exeName, const char* version) {
  // The setting goes by file name, so the test uses a copy called MirtGate.exe and leaves the
  // other tests' Mirt.exe alone.
  const std::string key = std::string("Software\\Wine\\AppDefaults\\") + exeName;
  HKEY h = nullptr;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                            &h, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(h, "Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version),
                 static_cast<DWORD>(std::strlen(version) + 1));
  RegCloseKey(h);
}

TEST_F(CalendarSystem, OperatingSystemGate) {
  ProgramFolder folder("gate");
  folder.Write("Mirt.ini", "[env]\ncdt=0\n");
  CopyFileA(folder.File("Mirt.exe").c_str(), folder.File("MirtGate.exe").c_str(), FALSE);
  // Win32s is refused at once and silently: no window, no sections, exit code 0.
  SetWineVersion("MirtGate.exe", "win31");
  Process refused = StartProgram(folder.File("MirtGate.exe"), "", folder.dir);
  // A process still running would give STILL_ACTIVE, so 0 also proves that it ended by itself.
  EXPECT_EQ(refused.WaitExit(), 0u);
  refused.Close();
  EXPECT_FALSE(SectionsExist());
  // Windows NT 3.51 runs it.
  SetWineVersion("MirtGate.exe", "nt351");
  left.push_back({StartProgram(folder.File("MirtGate.exe"), "", folder.dir), nullptr});
  left.back().window = WaitForWindow(left.back().process.info.dwProcessId, mirt::kCalendarClass);
  ASSERT_NE(left.back().window, nullptr);
  EXPECT_EQ(left.back().Close(), 0u);
}

TEST_F(CalendarSystem, SettingsFarOutOfRangeStillGiveAWorkingWindow) {
  int n = 0;
  for (const std::string ini : kAbsurdCalendarSettings) {
    // The running number gives each settings text a folder of its own, so nothing saved by one
    // round reaches the next.
    ProgramFolder folder("absurd" + std::to_string(n++));
    folder.Write("Mirt.ini", ini);
    left.clear();
    CalendarRun& c = Start(folder);
    ASSERT_NE(c.window, nullptr) << ini;
    // Keys, a click and a resize go through the whole of the window's code.
    for (WPARAM key : {VK_RIGHT, VK_NEXT, VK_DOWN, VK_HOME}) {
      // Input is posted, so a calendar that hangs cannot hold up the test here.
      PostMessageA(c.window, WM_KEYDOWN, key, 0);
      PostMessageA(c.window, WM_KEYUP, key, 0);
    }
    PostMessageA(c.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 60));
    PostMessageA(c.window, WM_LBUTTONUP, 0, MAKELPARAM(30, 60));
    // SWP_ASYNCWINDOWPOS keeps this call from waiting for the calendar's thread. The size asked
    // for is only 5 by 5.
    SetWindowPos(c.window, nullptr, 0, 0, 5, 5, SWP_NOMOVE | SWP_NOZORDER | SWP_ASYNCWINDOWPOS);
    RedrawWindow(c.window, nullptr, nullptr, RDW_INVALIDATE);
    // The family's messages with parameters nobody sends.
    PostMessageA(c.window, WM_CALENDAR_RELOAD, 0xFFFFFFFFu, -1);
    PostMessageA(c.window, WM_CALENDAR_TIMER_START, 12345, -1);
    PostMessageA(c.window, WM_CALENDAR_TIMER_STOP, 12345, -1);
    PostMessageA(c.window, WM_CALENDAR_TODAY, 7, 7);
    PostMessageA(c.window, WM_CALENDAR_NEW_STATUSBAR, 1, 1);
    DWORD_PTR answer = 0;
    // WM_NULL asks for nothing; an answer within ten seconds shows that the window's thread still
    // handles messages.
    EXPECT_NE(SendMessageTimeoutA(c.window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 10000, &answer), 0)
        << ini;
    // WM_CLOSE is queued behind the messages posted above, so a clean exit code means they were
    // got through first.
    EXPECT_EQ(c.Close(), 0u) << ini;
  }
}

// What a calendar started on a fixed day shows, and the Style and Font sections it fills
// (the fonts' default sizes written in), which the family's other programs read.
struct Shown {
  ClientPixels month, list;
  StyleSection style{};
  FontSection font{};
};

// Bands and fonts far beyond what the window can show are read as their defaults: the month
// looks as it does without them, caption, weekday names and day numbers in their bands.
TEST_F(CalendarSystem, BandsAndFontsOutOfRangeShowTheMonthAsTheDefaultsDo) {
  auto show = [&](const std::string& name, const std::string& ini) {
    ProgramFolder folder(name);
    folder.Write("Mirt.ini", "[env]\ncdt=0\n" + ini);
    left.clear();
    CalendarRun& c = Start(folder, "2026/03/04");
    Shown shown;
    EXPECT_NE(c.window, nullptr) << ini;
    if (c.window == nullptr) return shown;
    shown.month = SettledPaint(c.window);
    shown.style = SharedSection<StyleSection>(SECTION_STYLE);
    shown.font = SharedSection<FontSection>(SECTION_FONT);
    EXPECT_EQ(c.Close(), 0u) << ini;
    return shown;
  };
  const Shown plain = show("plain", "");
  ASSERT_GT(plain.month.width * plain.month.height, 0);
  int n = 0;
  for (const char* ini : {"[style]\nhdt=9999999\nhwk=9999999\nhbt=9999999\n",
                          "[style]\nhdt=-9999999\nhwk=-40\nhbt=-1\n",
                          // A width of its own, or the default font's metrics would
                          // replace the height anyway.
                          "[font1]\nx=8\ny=9999999\n", "[font2]\nx=8\ny=9999999\n",
                          "[font3]\nxr=9999999\n[font4]\nyr=9999999\n"}) {
    const Shown s = show("bands" + std::to_string(n++), ini);
    EXPECT_TRUE(SamePixels(s.month, plain.month))
        << ini << " painted " << s.month.width << "x" << s.month.height << ", without it "
        << plain.month.width << "x" << plain.month.height;
    EXPECT_EQ(std::memcmp(&s.style, &plain.style, sizeof s.style), 0) << ini;
    EXPECT_EQ(std::memcmp(&s.font, &plain.font, sizeof s.font), 0) << ini;
  }
}

// The list window of a font far too high for a line shows its lines as the default does.
TEST_F(CalendarSystem, ListFontOutOfRangeShowsTheListAsTheDefaultDoes) {
  auto show = [&](const std::string& name, const std::string& quib) {
    ProgramFolder folder(name);
    folder.Write("Mirt.ini", "[env]\ncdt=0\n");
    if (!quib.empty()) folder.Write("Quib.ini", quib);
    folder.Write("sch20263.cal", ":4\r\n10:00 meeting\r\nlunch\r\n");
    left.clear();
    CalendarRun& c = Start(folder, "2026/03/04");
    EXPECT_NE(c.window, nullptr);
    HWND list = WaitForWindow(c.process.info.dwProcessId, kListClass);
    EXPECT_NE(list, nullptr) << quib;
    Shown shown;
    if (list != nullptr) {
      SetForegroundWindow(list);
      shown.list = CaptureClientPixels(list);
      WaitUntil([&] {
        Sleep(100);
        RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        ClientPixels now = CaptureClientPixels(list);
        const bool same = SamePixels(now, shown.list);
        shown.list = now;
        return same;
      });
      shown.font = SharedSection<FontSection>(SECTION_FONT);
    }
    EXPECT_EQ(c.Close(), 0u);
    return shown;
  };
  const Shown plain = show("list-plain", "");
  ASSERT_GT(plain.list.width * plain.list.height, 0);
  const Shown high = show("list-high", "[font1]\nx=8\ny=9999999\n[font2]\nx=8\ny=9999999\n");
  EXPECT_TRUE(SamePixels(high.list, plain.list))
      << "painted " << high.list.width << "x" << high.list.height << ", without it "
      << plain.list.width << "x" << plain.list.height;
  EXPECT_EQ(std::memcmp(&high.font.list, &plain.font.list, sizeof plain.font.list), 0);
  EXPECT_EQ(high.font.listLineHeight[0], plain.font.listLineHeight[0]);
  EXPECT_EQ(high.font.listLineHeight[1], plain.font.listLineHeight[1]);
}

// Writes the test clock's date.
void SetClock(const ProgramFolder& folder, const char* date) { folder.Write("clock.txt", date); }

// Polls the shared today until it matches. With 0 ms it looks exactly once; a call expected to
// fail takes the whole time given.
bool TodayBecomes(int year, int month, int day, DWORD ms = 5000) {
  return WaitUntil(
      [&] {
        DateRecord t = SharedToday();
        return t.year == year && t.month == month && t.day == day;
      },
      ms);
}

TEST_F(CalendarSystem, DateWatchFollowsTheClockAndItsStartAndStopMessages) {
  ProgramFolder folder("watch");
  folder.Write("Mirt.ini", "[env]\ncdt=1\n");
  folder.UseTestClock("2026-03-10");
  left.reserve(2);
  CalendarRun& a = Start(folder);
  ASSERT_NE(a.window, nullptr);
  EXPECT_TRUE(TodayBecomes(2026, 3, 10, 0));
  folder.SetClock("2026-03-11");
  EXPECT_TRUE(TodayBecomes(2026, 3, 11));

  PostMessageA(a.window, WM_CALENDAR_TIMER_STOP, 0, 0);
  Sleep(200);
  folder.SetClock("2026-03-12");
  EXPECT_FALSE(TodayBecomes(2026, 3, 12, 2500));
  PostMessageA(a.window, WM_CALENDAR_TIMER_START, 0, 0);
  EXPECT_TRUE(TodayBecomes(2026, 3, 12));

  // With a second calendar the family's stop is ignored: the first keeps watching.
  CalendarRun& b = Start(folder);
  ASSERT_NE(b.window, nullptr);
  PostMessageA(a.window, WM_CALENDAR_TIMER_STOP, 0, 0);
  PostMessageA(b.window, WM_CALENDAR_TIMER_START, 0, 0);
  folder.SetClock("2026-03-13");
  EXPECT_TRUE(TodayBecomes(2026, 3, 13));

  // The watching calendar closes: the watch passes to the one that remains.
  EXPECT_EQ(a.Close(), 0u);
  folder.SetClock("2026-03-14");
  EXPECT_TRUE(TodayBecomes(2026, 3, 14));
  EXPECT_EQ(b.Close(), 0u);
}

TEST_F(CalendarSystem, StartDateFromTheCommandLineOrToday) {
  ProgramFolder folder("startdate");
  folder.Write("Mirt.ini", "[env]\ncdt=0\n");
  folder.UseTestClock("2026-03-10");
  const std::wstring today = L"令和8年3月10日";
  const struct {
    std::string arguments;
    std::wstring title;
  } cases[] = {
      {"2026/08/14", L"令和8年8月14日"},
      {"sch2026a", L"令和8年10月1日"},  // a monthly schedule file: its first day
      {"1582/10/14", today},           // before the range
      {"2026/02/30", today},           // no such day
      {"9999/12/31x", L"7981年12月31日"},  // the last day itself; what follows the date is ignored
      {std::string(300, '7'), today},
      {"\"quoted\" /x --y", today},
  };
  for (const auto& c : cases) {
    left.clear();
    left.push_back(StartCalendar(folder, c.arguments));
    CalendarRun& run = left.back();
    ASSERT_NE(run.window, nullptr) << c.arguments;
    wchar_t title[160] = {};
    GetWindowTextW(run.window, title, 160);
    EXPECT_NE(std::wstring(title).find(c.title), std::wstring::npos)
        << c.arguments << " gave " << SjisFromWide(title);
    EXPECT_EQ(run.Close(), 0u) << c.arguments;
  }
}

TEST_F(CalendarSystem, NoDateWatchWithCdtZero) {
  ProgramFolder folder("nowatch");
  folder.Write("Mirt.ini", "[env]\ncdt=0\n");
  folder.UseTestClock("2026-03-10");
  CalendarRun& a = Start(folder);
  ASSERT_NE(a.window, nullptr);
  folder.SetClock("2026-03-11");
  EXPECT_FALSE(TodayBecomes(2026, 3, 11, 2500));
  EXPECT_EQ(a.Close(), 0u);
}

}  // namespace
}  // namespace mirt::test
