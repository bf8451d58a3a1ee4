// MirtCust.EXE with the real Mirt.exe: started from the calendar and the list window with
// the exact titles, each page's change reaching the settings file (exact bytes), the
// shared sections and the running calendar (pixels, menu, status text, date watch),
// cancel and refusals changing nothing, and the calendar's shutdown ending it.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>
#include <prsht.h>

#include <cwchar>
#include <functional>
#include <utility>
#include <vector>

#include "customiser/control_ids.h"
#include "family/folder_texts.h"
#include "family/sections_layout.h"
#include "family/win32/family_messages.h"
#include "family/win32/wide_text.h"
#include "tests/customiser/customiser_process.h"
#include "tests/support/absurd_settings.h"
#include "tests/support/client_pixels.h"
#include "tests/support/keyboard_input.h"
#include "tests/support/system_message.h"

namespace mirt::test {
namespace {

// Runs the real customiser, in many tests beside a real calendar, and judges both from outside by
// settings files, shared sections, window texts and screen pixels. The usual path is to write the
// settings, start the calendar, note the file and sections as they stand, change controls on the
// sheet and end it with Finish. File and sections are compared straight after the customiser has
// ended, while the calendar's windows are polled with WaitUntil because they follow in their own
// time. The sections have fixed names and the pixels come from the visible screen, so the tests
// cannot share a desktop with another calendar.
constexpr wchar_t kCalendarTitle[] = L"ｵﾌﾟｼｮﾝ(ｶﾚﾝﾀﾞｰ)";
constexpr wchar_t kListTitle[] = L"ｵﾌﾟｼｮﾝ(一覧)";
// Posted as WM_SYSCOMMAND to the calendar and to the list window; each opens the sheet of its own
// page.
constexpr int kSysOptions = 105;

// A fixture settings file with comments, blank lines and the engine's geometry keys.
const std::string kMirtIni =
    "; my settings\r\n[env]\r\ncdt=1\r\nsav=0\r\n\r\n[pos]\r\nleft=40\r\ntop=40\r\n";

// Keeps the started programs in vectors so that TearDown can reach them even when a failed ASSERT
// leaves the test early. Calendar and Customiser return references into those vectors, so a test
// that starts several programs reserves the room first; growth would leave earlier references
// dangling.
class CustomiserSystem : public ::testing::Test {
 protected:
  // A calendar already running would own the sections under the same names, and the tests would
  // read its values. A fatal failure here skips the test body.
  void SetUp() override { ASSERT_FALSE(SectionsExist()) << "another calendar is running"; }
  void TearDown() override {
    for (HANDLE p : waits) {
      TerminateProcess(p, 9);
      CloseHandle(p);
    }
    for (CustomiserRun& c : customisers)
      if (c.process.Started()) c.process.Kill(), c.process.Close();
    for (CalendarRun& c : calendars)
      if (c.process.Started()) c.process.Kill(), c.process.Close();
    StopTestClock();
  }
  CalendarRun& Calendar(const ProgramFolder& folder) {
    calendars.push_back(StartCalendar(folder));
    return calendars.back();
  }
  CustomiserRun& Customiser(const ProgramFolder& folder, int page) {
    customisers.push_back(StartCustomiser(folder, page));
    return customisers.back();
  }
  std::vector<CalendarRun> calendars;
  std::vector<CustomiserRun> customisers;
  std::vector<HANDLE> waits;
};

// Whether the window's text starts so.
bool TextStartsWith(HWND window, const wchar_t* prefix) {
  wchar_t text[512] = L"";
  SendMessageW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text));
  return wcsncmp(text, prefix, wcslen(prefix)) == 0;
}

// Readable in a failure message.
std::string Utf8(const std::wstring& text) {
  char out[1024] = "";
  // The length -1 converts the terminator too, so the result ends in a null.
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out, sizeof out, nullptr, nullptr);
  return out;
}

// The settings file without the window size the calendar stores there itself.
std::string WithoutSize(std::string text) {
  for (const char* key : {"width=", "height="}) {
    const std::size_t at = text.find(key);
    if (at != std::string::npos) text.erase(at, text.find('\n', at) + 1 - at);
  }
  return text;
}

// Pixels of the client area equal to that colour.
int CountColour(HWND window, COLORREF colour) {
  const ClientPixels shot = ScreenPixelsOf(window);
  int n = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x)
      if (shot.At(x, y) == colour) ++n;
  return n;
}

// The height of the day popup as the calendar shows it on a right click in the grid, or 0
// when none opens; the popup is dismissed again.
int DayPopupHeight(HWND calendar) {
  RECT client;
  GetClientRect(calendar, &client);
  const LPARAM at = MAKELPARAM(client.right / 2, client.bottom / 2);
  // Posted, since a popup menu runs its own message loop and a sent click would not return until
  // the menu was closed.
  PostMessageW(calendar, WM_RBUTTONDOWN, MK_RBUTTON, at);
  PostMessageW(calendar, WM_RBUTTONUP, 0, at);
  DWORD pid = 0;
  GetWindowThreadProcessId(calendar, &pid);
  // "#32768" is the system's window class for menus.
  HWND popup = WaitForWindow(pid, "#32768", 5000);
  if (popup == nullptr) return 0;
  RECT r;
  // Measured while the menu is still open; the rectangle is lost once it is dismissed.
  GetWindowRect(popup, &r);
  PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
  // The next call looks for a menu of the same process again and must not find this one still
  // closing.
  WaitUntil([&] { return !IsWindowVisible(popup); }, 3000);
  return r.bottom - r.top;
}

// The calendar starts both sheets itself here, so they are not in the customisers vector; their
// processes are reached from the windows through ProcessOf and kept in waits.
TEST_F(CustomiserSystem, CalendarAndListStartTheirPagesAndTheCalendarsCloseEndsThem) {
  ProgramFolder folder = CustomiserFolder("cust-start");
  folder.Write("Mirt.ini", kMirtIni);
  calendars.reserve(1);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  const std::string base = folder.Read("Mirt.ini");  // with the size the calendar stored
  PostMessageW(cal.window, WM_SYSCOMMAND, kSysOptions, 0);
  HWND sheet = WaitForSheet(kCalendarTitle);
  ASSERT_NE(sheet, nullptr);
  // The handle is opened while the sheet is up, because after the process has ended there is no
  // window left to find it by.
  waits.push_back(ProcessOf(sheet));
  EXPECT_EQ(TextOf(sheet), kCalendarTitle);
  // The sheet's pages, in order.
  HWND tabs = reinterpret_cast<HWND>(SendMessageW(sheet, PSM_GETTABCONTROL, 0, 0));
  // The page numbers start at 0 and PAGE_SYNC is the last one, so the count is one more.
  EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), PAGE_SYNC + 1);

  // The list window's own options entry starts page 1.
  PostMessageW(cal.window, WM_KEYDOWN, VK_RETURN, 0);
  HWND list = WaitForWindow(cal.process.info.dwProcessId, mirt::kListClass);
  ASSERT_NE(list, nullptr);
  PostMessageW(list, WM_SYSCOMMAND, kSysOptions, 0);
  HWND listSheet = WaitForSheet(kListTitle);
  ASSERT_NE(listSheet, nullptr);
  waits.push_back(ProcessOf(listSheet));
  tabs = reinterpret_cast<HWND>(SendMessageW(listSheet, PSM_GETTABCONTROL, 0, 0));
  EXPECT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 4);

  // Closing the calendar cancels both and waits for them: all end within a few seconds.
  const DWORD started = GetTickCount();
  PostMessageW(cal.window, WM_CLOSE, 0, 0);
  EXPECT_EQ(cal.process.WaitExit(5000), 0u);
  // A timeout of 0 only asks for the present state: both customisers must already have ended when
  // the calendar has, which shows that it waited for them.
  for (HANDLE p : waits) EXPECT_EQ(WaitForSingleObject(p, 0), WAIT_OBJECT_0);
  // The unsigned difference stays right even when the tick count wraps round in between.
  EXPECT_LT(GetTickCount() - started, 6000u);
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(base));  // cancelled: nothing written
}

TEST_F(CustomiserSystem, ColourPreviewShowsAtOnceCancelRestoresEveryByte) {
  ProgramFolder folder = CustomiserFolder("cust-cancel");
  folder.Write("Mirt.ini", kMirtIni);
  calendars.reserve(1);
  customisers.reserve(2);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  const std::string base = folder.Read("Mirt.ini");
  // The order matters to the test: before[1] below is the colour section.
  const int sections[] = {SECTION_PATH, SECTION_COLOR, SECTION_FONT, SECTION_DATETP,
                          SECTION_STYLE, SECTION_ENV, SECTION_OVL, SECTION_MENU};
  std::vector<std::string> before;
  for (int s : sections) before.push_back(SectionBytes(s));

  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND page = c.Page(PAGE_COLORS);
  Select(page, IDC_COLOR_ITEM, 4);  // days without a schedule
  SetText(page, IDC_COLOR_BACK + 0, L"#123456");
  const COLORREF colour = RGB(0x12, 0x34, 0x56);
  // The number of coloured pixels depends on the window's size and the month, so a floor is tested
  // and not an exact count.
  EXPECT_TRUE(WaitUntil([&] { return CountColour(cal.window, colour) > 200; }, 3000));
  // Nothing was applied yet, and still the section differs: the preview reaches the calendar by
  // way of the shared colours. That is why a cancel has to put them back.
  EXPECT_NE(SectionBytes(SECTION_COLOR), before[1]);
  // The page's own month, drawn with the calendar's drawing, shows it too.
  HWND preview = GetDlgItem(page, IDC_COLOR_PREVIEW);
  EXPECT_TRUE(WaitUntil([&] { return CountColour(preview, colour) > 50; }, 3000));

  // Finish returns after the customiser has ended, so the sections can be compared at once. The
  // calendar repaints later, so its pixels are polled.
  EXPECT_TRUE(c.Finish(PSBTN_CANCEL));
  for (std::size_t i = 0; i < std::size(sections); ++i)
    EXPECT_EQ(SectionBytes(sections[i]), before[i]) << "section " << sections[i];
  EXPECT_TRUE(WaitUntil([&] { return CountColour(cal.window, colour) == 0; }, 3000));
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(base));

  // The cancel command a closing calendar sends does the same as the button.
  CustomiserRun& d = Customiser(folder, 0);
  ASSERT_NE(d.sheet, nullptr);
  page = d.Page(PAGE_COLORS);
  Select(page, IDC_COLOR_ITEM, 4);
  SetText(page, IDC_COLOR_BACK + 0, L"#123456");
  EXPECT_TRUE(WaitUntil([&] { return CountColour(cal.window, colour) > 200; }, 3000));
  // Sent straight to the sheet as a command, without pressing a button, so Finish is not used and
  // the end of the process is awaited here.
  SendMessageA(d.sheet, WM_COMMAND, IDCANCEL, 0);
  EXPECT_NE(d.process.WaitExit(3000), static_cast<DWORD>(STILL_ACTIVE));
  for (std::size_t i = 0; i < std::size(sections); ++i)
    EXPECT_EQ(SectionBytes(sections[i]), before[i]) << "section " << sections[i];
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(base));
  EXPECT_EQ(cal.Close(), 0u);
}

// No calendar is started, so the colour can come only from the drawing on the page itself.
TEST_F(CustomiserSystem, ThePreviewShowsTheMonthsCaption) {
  ProgramFolder folder = CustomiserFolder("cust-caption");
  folder.Write("Mirt.ini", kMirtIni);
  customisers.reserve(1);
  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND page = c.Page(PAGE_COLORS);
  Select(page, IDC_COLOR_ITEM, 0);  // 年月, the caption
  SetText(page, IDC_COLOR_FORE + 0, L"#FE01FE");
  HWND preview = GetDlgItem(page, IDC_COLOR_PREVIEW);
  // Asks for a fresh drawing of the preview, without erasing its background first.
  InvalidateRect(preview, nullptr, FALSE);
  // The caption's text in its colour, in the default date formats.
  EXPECT_TRUE(WaitUntil([&] { return CountColour(preview, RGB(0xFE, 0x01, 0xFE)) > 10; }, 3000));
  EXPECT_TRUE(c.Finish(PSBTN_CANCEL));
}

TEST_F(CustomiserSystem, EachPagesChangeReachesTheFileTheSectionsAndTheRunningCalendar) {
  ProgramFolder folder = CustomiserFolder("cust-apply");
  folder.Write("Mirt.ini", kMirtIni);
  // Set before the calendar starts, so that its first status text already shows the test's date.
  folder.UseTestClock("2026-08-14");
  // The folder must exist before it is typed into the sheet; a missing one is refused at Apply.
  CreateDirectoryA(folder.File("plans").c_str(), nullptr);
  calendars.reserve(1);
  customisers.reserve(1);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  HWND status = FindWindowExW(cal.window, nullptr, STATUSCLASSNAMEW, nullptr);
  ASSERT_NE(status, nullptr);
  EXPECT_TRUE(TextStartsWith(status, L"2026年8月14日(金)")) << Utf8(TextOf(status));
  const int popupBefore = DayPopupHeight(cal.window);
  ASSERT_GT(popupBefore, 0);
  PostMessageW(cal.window, WM_KEYDOWN, VK_HOME, 0);  // back to today after the right click
  EXPECT_TRUE(WaitUntil([&] { return TextStartsWith(status, L"2026年8月14日(金)"); }, 3000));
  const std::string base = folder.Read("Mirt.ini");  // as the calendar left it at start
  // Taken before the customiser opens, as the old state of the caption for the comparison at the
  // end.
  const ClientPixels captionBefore = ScreenPixelsOf(cal.window);

  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND colors = c.Page(PAGE_COLORS);
  Select(colors, IDC_COLOR_ITEM, 4);
  SetText(colors, IDC_COLOR_BACK + 0, L"#123456");
  HWND fonts = c.Page(PAGE_FONTS);
  SetText(fonts, IDC_FONT_Y, L"30");
  Click(fonts, IDC_FONT_BOLD);
  HWND dates = c.Page(PAGE_DATES);
  Select(dates, IDC_DATE_ROW, 2);
  Select(dates, IDC_DATE_CODE + 0, 2);  // numeric dates in the status bar
  EXPECT_EQ(TextOf(GetDlgItem(dates, IDC_DATE_SAMPLE)), L"2026/08/14(金)");  // the family's today
  HWND menu = c.Page(PAGE_MENU);
  // The item is on by default, so one click turns it off and gives sch3=0.
  Click(menu, IDC_MENU_SCH + 3);  // 休日
  HWND behaviour = c.Page(PAGE_BEHAVIOUR);
  Select(behaviour, IDC_ENV_CDT, 0);  // the date watch off
  HWND dirs = c.Page(PAGE_FOLDERS);
  // Widening the path byte by byte is right only while the folder's path is plain ASCII.
  SetText(dirs, IDC_DIR_SCHEDULE, std::wstring(folder.dir.begin(), folder.dir.end()) + L"\\plans");
  // One OK covers the changes of all six pages visited, not just the page on top.
  EXPECT_TRUE(c.Finish(PSBTN_OK));

  const std::string schedule = folder.dir + "\\plans";
  std::string expected = base;
  // A key that the file already holds is changed where it stands. The other keys go into new
  // sections at the end, in an order of their own: [dir] comes first although its page was visited
  // last.
  expected.replace(expected.find("cdt=1"), 5, "cdt=0");
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")),
            WithoutSize(expected) +
            "[dir]\r\nschpath=" + schedule + "\r\n"
            "[menu]\r\nsch3=0\r\n"
            "[datetp2]\r\ndate=2\r\n"
            "[colorb]\r\nNot select day(no schedule)=05649426 16777215 16777215 16777215 16777215\r\n"
            "[font1]\r\ny=30\r\nbold=1\r\n");

  const std::string path = SectionBytes(SECTION_PATH);
  // Built from a pointer, so the string ends at the first null and leaves out the unused rest of
  // the field.
  EXPECT_EQ(std::string(path.data() + offsetof(PathSection, scheduleDir)), schedule);
  const std::string color = SectionBytes(SECTION_COLOR);
  // The struct is laid over the copied bytes, so the string must live as long as the pointer is
  // used.
  const auto* colorView = reinterpret_cast<const ColorSection*>(color.data());
  // A colour has red in its lowest byte: #123456 becomes 0x56 * 65536 + 0x34 * 256 + 0x12 =
  // 0x563412, which is the 5649426 written to the file. The indexes are item 4, the first colour
  // field, and 1 for the background.
  EXPECT_EQ(colorView->calendar.colors[4][0][1], 0x563412);
  const std::string font = SectionBytes(SECTION_FONT);
  const auto* fontView = reinterpret_cast<const FontSection*>(font.data());
  EXPECT_EQ(fontView->calendar.height[0], 30);
  EXPECT_EQ(fontView->calendar.bold[0], 1);
  const std::string menuBytes = SectionBytes(SECTION_MENU);
  EXPECT_EQ(reinterpret_cast<const MenuSection*>(menuBytes.data())->sch[3], 0);

  // The running calendar, without a restart: the colour, the new caption font, the item
  // gone from the menus, the status text in the new format, the date watch stopped.
  EXPECT_TRUE(WaitUntil([&] { return CountColour(cal.window, RGB(0x12, 0x34, 0x56)) > 200; }, 3000));
  EXPECT_TRUE(WaitUntil([&] { return TextStartsWith(status, L"2026/08/14(金)"); }, 3000))
      << Utf8(TextOf(status));
  // One item fewer in the day popup.
  EXPECT_TRUE(WaitUntil([&] {
    // Each try opens and closes the menu again. A height of 0 means that none opened and must not
    // pass as a smaller menu.
    const int h = DayPopupHeight(cal.window);
    return h > 0 && h < popupBefore;
  }, 4000));
  const ClientPixels captionAfter = ScreenPixelsOf(cal.window);
  int changed = 0;
  // The top 20 rows lie in the caption, where a larger bold font has to change pixels.
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < captionAfter.width; ++x) changed += captionAfter.At(x, y) != captionBefore.At(x, y);
  EXPECT_GT(changed, 50) << "the caption was not drawn in the new font";
  // The right clicks of DayPopupHeight may have moved the selected day, so the present text is
  // kept for the comparison and not a fixed date.
  const std::wstring selected = TextOf(status);
  folder.SetClock("2026-08-15");
  // A plain wait, because the test is that nothing happens: WaitUntil has no event to stop at. The
  // date has moved on, and a running watch would have this long to notice it.
  Sleep(2500);
  EXPECT_EQ(TextOf(status), selected) << "the date watch still runs";
  EXPECT_EQ(cal.Close(), 0u);
}

TEST_F(CustomiserSystem, ANewCalCodeShowsTheTermAndTheSexagenaryDayInTheStatusText) {
  ProgramFolder folder = CustomiserFolder("cust-koyomi");
  folder.Write("Mirt.ini", kMirtIni);
  folder.UseTestClock("2024-02-04");  // 立春, a 戊戌 day
  calendars.reserve(1);
  customisers.reserve(1);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  HWND status = FindWindowExW(cal.window, nullptr, STATUSCLASSNAMEW, nullptr);
  ASSERT_NE(status, nullptr);
  // Compared as a whole and not by its start, since the test is about what follows the date.
  EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == L"2024年2月4日(日)"; }, 3000))
      << Utf8(TextOf(status));
  const std::string base = folder.Read("Mirt.ini");

  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND dates = c.Page(PAGE_DATES);
  // Row 2 is the status bar's format, kept in the file's section [datetp2].
  Select(dates, IDC_DATE_ROW, 2);
  Select(dates, IDC_DATE_CODE + 6, 12);  // 暦注 (4) and 干支 (8)
  EXPECT_EQ(TextOf(GetDlgItem(dates, IDC_DATE_SAMPLE)), L"2024年2月4日(日) 立春 戊戌");
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  // The file had no [datetp2] section, so the new one is appended at the end with only the changed
  // key.
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")),
            WithoutSize(base) + "[datetp2]\r\ncal=12\r\n");
  EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == L"2024年2月4日(日) 立春 戊戌"; }, 3000))
      << Utf8(TextOf(status));
  // The next day has no 暦注: its 干支 alone.
  PostMessageW(cal.window, WM_KEYDOWN, VK_RIGHT, 0);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == L"2024年2月5日(月) 己亥"; }, 3000))
      << Utf8(TextOf(status));
  EXPECT_EQ(cal.Close(), 0u);
}

// The pair carries the question in and the answer out: first is the owner looked for, second the
// tooltip found. Returning FALSE ends the enumeration at the first match. The owner is compared
// because the same thread may have tooltips of other windows.
BOOL CALLBACK FindDayTip(HWND window, LPARAM found) {
  auto* result = reinterpret_cast<std::pair<HWND, HWND>*>(found);
  wchar_t cls[32] = L"";
  GetClassNameW(window, cls, 32);
  if (std::wcscmp(cls, TOOLTIPS_CLASSW) == 0 && GetWindow(window, GW_OWNER) == result->first) {
    result->second = window;
    return FALSE;
  }
  return TRUE;
}

// Whether the calendar's day tooltip shows.
bool DayTipShown(HWND calendar) {
  // A tooltip is a top-level window that is owned, not a child, so it is looked for among the
  // windows of the calendar's thread. It may exist while hidden, which counts as not shown.
  std::pair<HWND, HWND> found{calendar, nullptr};
  EnumThreadWindows(GetWindowThreadProcessId(calendar, nullptr), FindDayTip,
                    reinterpret_cast<LPARAM>(&found));
  return found.second != nullptr && IsWindowVisible(found.second);
}

// The pointer put over the cell of a grid position, as a user moves the mouse there.
void HoverCell(HWND calendar, int column, int row) {
  RECT client;
  GetClientRect(calendar, &client);
  const int cellWidth = client.right / 7;
  // Below the caption and the weekday band: the grid's rows share the rest above the footer.
  const int top = client.bottom / 4, rowHeight = client.bottom / 10;
  const POINT at{column * cellWidth + cellWidth / 2, top + row * rowHeight};
  POINT screen = at;
  ClientToScreen(calendar, &screen);
  SetCursorPos(screen.x, screen.y);
  DWORD_PTR ignored = 0;
  // Sent, so that the calendar has handled the move when this returns and a caller can ask for the
  // tip at once. The time limit keeps a calendar that does not answer from hanging the test.
  SendMessageTimeoutW(calendar, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y), SMTO_NORMAL, 5000,
                      &ignored);
}

// At the end the pointer goes to the screen's corner, away from the windows of other tests.
struct PointerToCornerAtEnd {
  // Done in a destructor so that it also happens when a failed ASSERT returns from the test early.
  ~PointerToCornerAtEnd() {
    SetCursorPos(GetSystemMetrics(SM_CXSCREEN) - 1, GetSystemMetrics(SM_CYSCREEN) - 1);
  }
};

TEST_F(CustomiserSystem, TheTipSwitchReachesMirtIniAndTheRunningCalendar) {
  PointerToCornerAtEnd pointerBack;
  ProgramFolder folder = CustomiserFolder("cust-tip");
  folder.Write("Mirt.ini", kMirtIni);
  folder.UseTestClock("2026-03-10");
  calendars.reserve(1);
  customisers.reserve(1);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  HoverCell(cal.window, 2, 1);
  EXPECT_TRUE(DayTipShown(cal.window)) << "the switch is on by default";
  const std::string base = folder.Read("Mirt.ini");

  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND behaviour = c.Page(PAGE_BEHAVIOUR);
  // The settings file has no "tip" key, so the checked box shows the default.
  EXPECT_EQ(SendDlgItemMessageW(behaviour, IDC_ENV_TIP, BM_GETCHECK, 0, 0), BST_CHECKED);
  Click(behaviour, IDC_ENV_TIP);
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  std::string expected = base;
  // "sav=0\r\n" has 7 characters, so the new key goes in right behind that line: it joins the
  // existing [env] section before the blank line and not the end of the file.
  expected.insert(expected.find("sav=0\r\n") + 7, "tip=0\r\n");
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(expected));
  const std::string env = SectionBytes(SECTION_ENV);
  EXPECT_EQ(env[offsetof(EnvSection, tip)], 0);

  // The shown tip goes, and no other cell shows one.
  EXPECT_TRUE(WaitUntil([&] { return !DayTipShown(cal.window); }, 3000));
  // Another cell than before, so that the pointer really moves onto a new day.
  HoverCell(cal.window, 4, 2);
  EXPECT_FALSE(DayTipShown(cal.window));
  EXPECT_EQ(cal.Close(), 0u);
}

TEST_F(CustomiserSystem, ListPagesChangeReachesQuibIniTheSectionsAndTheListWindow) {
  ProgramFolder folder = CustomiserFolder("cust-list");
  folder.Write("Mirt.ini", kMirtIni);
  folder.Write("Quib.ini", "[ovl]\r\nrange=0\r\npred=1\r\naftd=3\r\n");
  calendars.reserve(1);
  customisers.reserve(1);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  PostMessageW(cal.window, WM_KEYDOWN, VK_RETURN, 0);
  HWND list = WaitForWindow(cal.process.info.dwProcessId, mirt::kListClass);
  ASSERT_NE(list, nullptr);
  // Given a fixed place and brought to the top, since its pixels are later counted on the screen.
  SetWindowPos(list, HWND_TOP, 360, 420, 260, 200, SWP_NOACTIVATE);
  const std::string mirt = folder.Read("Mirt.ini");
  // Read after the list window has opened and been resized, as the state that the customiser's
  // changes are added to.
  const std::string quib = folder.Read("Quib.ini");  // with the size the list window stored

  CustomiserRun& c = Customiser(folder, 1);
  ASSERT_NE(c.sheet, nullptr);
  HWND display = c.Page(LIST_PAGE_DISPLAY);
  EXPECT_EQ(TextOf(GetDlgItem(display, IDC_LIST_AFTD)), L"3");
  SetText(display, IDC_LIST_AFTD, L"5");
  Click(display, IDC_LIST_TOP);
  HWND colors = c.Page(LIST_PAGE_COLORS);
  Select(colors, IDC_COLOR_ITEM, 0);  // the background
  SetText(colors, IDC_COLOR_BACK + 0, L"#654321");
  EXPECT_TRUE(c.Finish(PSBTN_OK));

  // Only the value of "aftd" changes in place: the text before it, the new key, and the text from
  // 6 characters further on, which is the length of "aftd=3". For the background, #654321 turns
  // round to 0x214365, written as 02179941.
  EXPECT_EQ(WithoutSize(folder.Read("Quib.ini")),
            WithoutSize(quib.substr(0, quib.find("aftd=3")) + "aftd=5" +
                        quib.substr(quib.find("aftd=3") + 6)) +
                "[style]\r\ntop=1\r\n"
                "[colorb]\r\nBackground=02179941 08421631 08421631 08421631 08421631\r\n");
  // The list's sheet writes to Quib.ini alone.
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(mirt));
  const std::string ovl = SectionBytes(SECTION_OVL);
  EXPECT_EQ(reinterpret_cast<const OvlSection*>(ovl.data())->aftd, 5);
  EXPECT_TRUE(WaitUntil([&] { return CountColour(list, RGB(0x65, 0x43, 0x21)) > 200; }, 3000));
  EXPECT_TRUE(WaitUntil([&] { return (GetWindowLongW(list, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }, 3000));
  EXPECT_EQ(cal.Close(), 0u);
}

// Pixels of one row of the client area in that colour.
int CountInRow(HWND window, int y, COLORREF colour) {
  const ClientPixels shot = ScreenPixelsOf(window);
  int n = 0;
  for (int x = 0; x < shot.width; ++x) n += shot.At(x, y) == colour;
  return n;
}

TEST_F(CustomiserSystem, BandHeightReachesTheRunningCalendar) {
  ProgramFolder folder = CustomiserFolder("cust-band");
  folder.Write("Mirt.ini", kMirtIni + "[style]\r\nhdt=20\r\n");
  calendars.reserve(1);
  customisers.reserve(1);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  // Row 30 lies in the weekday band (dark blue on Sundays by default) below a 20-pixel
  // caption band, and in the caption band (white) once that is 40 high.
  const COLORREF band = RGB(0, 0, 0xA0);
  EXPECT_TRUE(WaitUntil([&] { return CountInRow(cal.window, 30, band) > 10; }, 3000));
  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  // The note says what shows at once (the colours) and what waits for 適用 or OK.
  const std::wstring note = TextOf(GetDlgItem(c.Page(PAGE_DISPLAY), IDC_NOTE));
  EXPECT_EQ(note.rfind(L"色の変更はすぐ", 0), 0u) << Utf8(note);
  EXPECT_NE(note.find(L"[適用]"), std::wstring::npos) << Utf8(note);
  // Page is called again for a fresh handle; the page is already the current one.
  SetText(c.Page(PAGE_DISPLAY), IDC_STYLE_HDT, L"40");
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  // The section heading is part of the search, so this also shows that the old hdt=20 was replaced
  // and not followed by a second entry.
  EXPECT_NE(folder.Read("Mirt.ini").find("[style]\r\nhdt=40\r\n"), std::string::npos);
  EXPECT_TRUE(WaitUntil([&] { return CountInRow(cal.window, 30, band) == 0; }, 3000));
  const std::string style = SectionBytes(SECTION_STYLE);
  const auto* view = reinterpret_cast<const StyleSection*>(style.data());
  EXPECT_EQ(view->hdt, 40);
  // The header is the caption band and the weekday band together, so a new caption height has to
  // be carried into the sum as well.
  EXPECT_EQ(view->headerHeight, 40 + view->hwk);
  // The layout a start with that setting gets: whole cell rows between the bands, so the
  // footer keeps its height above the status bar.
  auto rowsFit = [&] {
    RECT client{}, bar{};
    GetClientRect(cal.window, &client);
    HWND status = FindWindowExW(cal.window, nullptr, STATUSCLASSNAMEW, nullptr);
    if (status == nullptr || !GetWindowRect(status, &bar)) return false;
    // The part that is not made up of cell rows. The rest must divide by the six weeks: with a
    // base of 100, a client height of 220 leaves 120 and rows of 20, while 223 leaves 3 pixels
    // over and fails.
    const int base = view->hbt + view->headerHeight + (bar.bottom - bar.top) - 1;
    return client.bottom > base && (client.bottom - base) % 6 == 0;
  };
  EXPECT_TRUE(WaitUntil(rowsFit, 3000));
  EXPECT_EQ(cal.Close(), 0u);
}

TEST_F(CustomiserSystem, TheSheetOpensBesideTheCalendarAndWhereItWasLeft) {
  ProgramFolder folder = CustomiserFolder("cust-place");
  folder.Write("Mirt.ini", kMirtIni);
  calendars.reserve(1);
  customisers.reserve(2);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  RECT grid{}, sheet{}, overlap{}, work{};
  GetClientRect(cal.window, &grid);
  // The client rectangle becomes screen coordinates, taken as its two corner points, so that it
  // can be compared with the sheet's window rectangle.
  MapWindowPoints(cal.window, nullptr, reinterpret_cast<POINT*>(&grid), 2);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  // Started directly and not through the fixture's Customiser, which would move the sheet aside
  // and hide where it opened by itself.
  customisers.push_back(StartCustomiser(folder, 0, false));
  CustomiserRun& first = customisers.back();
  ASSERT_NE(first.sheet, nullptr);
  EXPECT_TRUE(WaitUntil([&] {
    // The rectangle is a variable of the test, so the checks below use the last position polled
    // here.
    GetWindowRect(first.sheet, &sheet);
    return !IntersectRect(&overlap, &sheet, &grid);
  }, 3000));
  EXPECT_GE(sheet.left, work.left);
  EXPECT_GE(sheet.top, work.top);
  EXPECT_LE(sheet.right, work.right);
  EXPECT_LE(sheet.bottom, work.bottom);
  // Moved by the user, it opens there the next time; Mirt.ini is not touched for it.
  SetWindowPos(first.sheet, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The sheet is cancelled, yet its position is kept: it belongs to the customiser's own file and
  // is not one of the settings that a cancel drops.
  EXPECT_TRUE(first.Finish(PSBTN_CANCEL));
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), kMirtIni);
  const std::string own = folder.Read("MirtCust.ini");
  EXPECT_NE(own.find("left=30"), std::string::npos) << own;
  customisers.push_back(StartCustomiser(folder, 0, false));
  CustomiserRun& second = customisers.back();
  ASSERT_NE(second.sheet, nullptr);
  EXPECT_TRUE(WaitUntil([&] {
    GetWindowRect(second.sheet, &sheet);
    // The saved position is held inside the work area. With a taskbar of 48 pixels along the top,
    // the saved 40 becomes 48 while the left edge stays at 30.
    return sheet.left == std::max<LONG>(30, work.left) && sheet.top == std::max<LONG>(40, work.top);
  }, 3000)) << sheet.left << "," << sheet.top;
  EXPECT_TRUE(second.Finish(PSBTN_CANCEL));
  EXPECT_EQ(cal.Close(), 0u);
}

TEST_F(CustomiserSystem, AFaceIsTakenByItsNameInEitherLanguage) {
  customisers.reserve(2);
  int n = 0;
  for (const std::wstring face : {L"IPAPMincho", L"IPA P\x660E\x671D"}) {  // IPA P明朝
    SCOPED_TRACE(Utf8(face));
    // Each name gets a folder of its own, so the entry found at the end cannot come from the round
    // before.
    ProgramFolder folder = CustomiserFolder("cust-face-" + std::to_string(n++));
    folder.Write("Mirt.ini", kMirtIni);
    CustomiserRun& c = Customiser(folder, 0);
    ASSERT_NE(c.sheet, nullptr);
    HWND fonts = c.Page(PAGE_FONTS);
    SetComboText(fonts, IDC_FONT_FACE, face);
    // As the combo box tells its page of typing.
    SendMessageW(fonts, WM_COMMAND, MAKEWPARAM(IDC_FONT_FACE, CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(GetDlgItem(fonts, IDC_FONT_FACE)));
    // A refused face keeps the sheet open behind its message.
    EXPECT_TRUE(c.Finish(PSBTN_OK));
    // The settings file is in code page 932, so the name is converted before it is looked for. It
    // must be there as it was typed, not as the font's name in the other language.
    char sjis[64] = "";
    WideCharToMultiByte(932, 0, face.c_str(), -1, sjis, sizeof sjis, nullptr, nullptr);
    EXPECT_NE(folder.Read("Mirt.ini").find(std::string("type=") + sjis), std::string::npos);
  }
}

TEST_F(CustomiserSystem, TheKeyboardKeepsWorkingAfterApply) {
  ProgramFolder folder = CustomiserFolder("cust-keys");
  folder.Write("Mirt.ini", kMirtIni);
  customisers.reserve(1);
  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  SetText(c.Page(PAGE_DISPLAY), IDC_STYLE_HDT, L"30");
  HWND apply = GetDlgItem(c.sheet, 0x3021);
  // The button is enabled only after the page has reported a change; keys pressed earlier would
  // find it disabled.
  ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(apply) != FALSE; }, 3000));
  PressKeys(c.sheet, {VK_MENU}, 'A');  // 適用(&A)
  // The button going grey again is the sign that the apply is over, so the file can be read after
  // it.
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowEnabled(apply); }, 5000));
  EXPECT_NE(folder.Read("Mirt.ini").find("hdt=30"), std::string::npos);
  // The focus is on a control that takes keys, and Tab and Ctrl+Tab go on from there.
  auto usableFocus = [&] {
    HWND focus = FocusOf(c.sheet);
    return focus != nullptr && IsWindowEnabled(focus) && IsWindowVisible(focus);
  };
  ASSERT_TRUE(WaitUntil(usableFocus, 3000));
  const HWND focused = FocusOf(c.sheet);
  PressKeys(c.sheet, {}, VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return usableFocus() && FocusOf(c.sheet) != focused; }, 3000));
  // Remembered before Ctrl+Tab, since the only proof of the switch is that the current page is a
  // different window afterwards.
  const HWND page = PropSheet_GetCurrentPageHwnd(c.sheet);
  PressKeys(c.sheet, {VK_CONTROL}, VK_TAB);
  EXPECT_TRUE(WaitUntil([&] { return PropSheet_GetCurrentPageHwnd(c.sheet) != page; }, 3000));
  EXPECT_TRUE(c.Finish(PSBTN_CANCEL));
}

// The reminders' minutes on the behaviour page: 0 to 1440, written to [env] "rmd".
TEST_F(CustomiserSystem, TheReminderMinutesReachMirtIniWithinTheirRange) {
  ProgramFolder folder = CustomiserFolder("cust-rmd");
  folder.Write("Mirt.ini", kMirtIni);
  customisers.reserve(1);
  const std::string base = folder.Read("Mirt.ini");
  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND behaviour = c.Page(PAGE_BEHAVIOUR);
  EXPECT_EQ(TextOf(GetDlgItem(behaviour, IDC_ENV_RMD)), L"10");  // the default
  // One above the upper limit, so the test would notice a range that ends one too high.
  SetText(behaviour, IDC_ENV_RMD, L"1441");
  EXPECT_NE(c.RefusalAtApply().find(L"0 から 1440"), std::wstring::npos);
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(base));
  // The refusal left the sheet open with its box closed, so the value can be corrected and the
  // same sheet ended with OK.
  SetText(behaviour, IDC_ENV_RMD, L"30");
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  EXPECT_NE(folder.Read("Mirt.ini").find("\r\nrmd=30\r\n"), std::string::npos);
  // The search above finds the line anywhere in the file. Reading it through the system's settings
  // functions shows that it stands in [env]; -1 would mean that it is missing there.
  EXPECT_EQ(GetPrivateProfileIntA("env", "rmd", -1, folder.File("Mirt.ini").c_str()), 30);
}

TEST_F(CustomiserSystem, RefusedValueChangesNothing) {
  ProgramFolder folder = CustomiserFolder("cust-refuse");
  folder.Write("Mirt.ini", kMirtIni);
  calendars.reserve(1);
  customisers.reserve(1);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  const std::string base = folder.Read("Mirt.ini");
  const std::string style = SectionBytes(SECTION_STYLE);
  const std::string path = SectionBytes(SECTION_PATH);
  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND display = c.Page(PAGE_DISPLAY);
  SetText(display, IDC_STYLE_HDT, L"500");
  // A valid change beside the invalid height: the refusal has to hold back both, which the
  // comparison of the style section at the end shows.
  Click(display, IDC_STYLE_SPS);
  EXPECT_NE(c.RefusalAtApply().find(L"8 から 120"), std::wstring::npos);
  HWND dirs = c.Page(PAGE_FOLDERS);
  // The height is put right first, or its refusal would come again in place of the folder's. The
  // field can be set although its page is no longer on top, because the page's window still
  // exists.
  SetText(display, IDC_STYLE_HDT, L"23");
  SetText(dirs, IDC_DIR_BIRTHDAY, L"C:\\no\\such\\folder");
  EXPECT_NE(c.RefusalAtApply().find(L"フォルダが見つかりません"), std::wstring::npos);
  // A folder name the code page cannot write is refused with the start-up's words: Korean
  // on both code pages, Japanese under 1252.
  std::vector<std::wstring> unwritable = {L"C:\\\xD3F4\xB354"};  // 폴더
  // Code page 932 can write these characters, so there the name would be refused for another
  // reason, if at all.
  if (GetACP() != 932) unwritable.push_back(L"C:\\\x4E88\x5B9A");  // 予定
  for (const std::wstring& typed : unwritable) {
    SetText(dirs, IDC_DIR_BIRTHDAY, typed.c_str());
    const std::wstring said = c.RefusalAtApply();
    ASSERT_FALSE(said.empty());
    // The first line of the message is the heading and the reason follows it. The family's texts
    // are in Shift-JIS and are widened for the comparison.
    EXPECT_EQ(said.substr(0, said.find(L"\r\n")), WideFromSjis(UnwritableFolderHeading(0)));
    EXPECT_NE(said.find(WideFromSjis(UnwritableFolderReason(0))), std::wstring::npos) << said;
  }
  EXPECT_TRUE(c.Finish(PSBTN_CANCEL));
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(base));
  EXPECT_EQ(SectionBytes(SECTION_STYLE), style);
  EXPECT_EQ(SectionBytes(SECTION_PATH), path);
  EXPECT_EQ(cal.Close(), 0u);
}

TEST_F(CustomiserSystem, TheSubscriptionSwitchAndFileReachMirtIniAndTheRunningCalendar) {
  ProgramFolder folder = CustomiserFolder("cust-ics");
  folder.Write("Mirt.ini", kMirtIni);
  calendars.reserve(1);
  customisers.reserve(2);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  std::string base;  // as the calendar left it at start (it stores its size there)
  // The file is read until it holds the "sav" line, and the last read stays in base. The insertion
  // below relies on that line: without it, find would give no position.
  ASSERT_TRUE(WaitUntil([&] { return (base = folder.Read("Mirt.ini")).find("sav=0\r\n") != std::string::npos; }));
  const std::string feed = folder.File("feed.ics");
  const std::wstring wideFeed(feed.begin(), feed.end());

  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND dirs = c.Page(PAGE_FOLDERS);
  EXPECT_EQ(SendDlgItemMessageW(dirs, IDC_DIR_ICS, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(TextOf(GetDlgItem(dirs, IDC_DIR_ICS_FILE)), L"");
  Click(dirs, IDC_DIR_ICS);
  SetText(dirs, IDC_DIR_ICS_FILE, wideFeed);
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  std::string expected = base;
  expected.insert(expected.find("sav=0\r\n") + 7, "ics=1\r\nicsfile=" + feed + "\r\n");
  EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(expected));
  // The calendar reads both at the customiser's reload and writes the file.
  EXPECT_TRUE(WaitUntil([&] {
    // The file is created first and filled after that, so its existence alone is not enough; the
    // text must also start with the calendar header.
    return GetFileAttributesA(feed.c_str()) != INVALID_FILE_ATTRIBUTES &&
           folder.Read("feed.ics").rfind("BEGIN:VCALENDAR\r\n", 0) == 0;
  }));

  // Opened again, the page shows what Mirt.ini holds.
  CustomiserRun& again = Customiser(folder, 0);
  ASSERT_NE(again.sheet, nullptr);
  dirs = again.Page(PAGE_FOLDERS);
  EXPECT_EQ(SendDlgItemMessageW(dirs, IDC_DIR_ICS, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(TextOf(GetDlgItem(dirs, IDC_DIR_ICS_FILE)), wideFeed);
  EXPECT_TRUE(again.Finish(PSBTN_CANCEL));
  EXPECT_EQ(cal.Close(), 0u);
}

TEST_F(CustomiserSystem, TheSubscriptionFileIsChosenWithBrowseAndAMissingFolderIsRefused) {
  ProgramFolder folder = CustomiserFolder("cust-ics-folder");
  folder.Write("Mirt.ini", kMirtIni);
  calendars.reserve(1);
  customisers.reserve(1);
  CalendarRun& cal = Calendar(folder);
  ASSERT_NE(cal.window, nullptr);
  std::string base;
  ASSERT_TRUE(WaitUntil([&] { return (base = folder.Read("Mirt.ini")).find("sav=0\r\n") != std::string::npos; }));
  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND dirs = c.Page(PAGE_FOLDERS);
  Click(dirs, IDC_DIR_ICS);
  // A folder that does not exist is refused at Apply, with the system's reason, and
  // nothing is written (a name that is not a whole path lies in the program's folder).
  for (const std::wstring typed : {L"C:\\no\\such\\folder\\feed.ics", L"C:\\no such folder\\feed.ics",
                                   L"no folder here\\feed.ics"}) {
    SetText(dirs, IDC_DIR_ICS_FILE, typed);
    c.Press(PSBTN_APPLYNOW);
    HWND box = WaitForBoxBeside(c.sheet);
    ASSERT_NE(box, nullptr) << Utf8(typed);
    const std::wstring said = TextOf(GetDlgItem(box, 0xFFFF));
    EXPECT_NE(said.find(L"ファイルを置くフォルダがありません。"), std::wstring::npos) << Utf8(said);
    const std::wstring reason = mirt::test::SystemMessage(ERROR_PATH_NOT_FOUND);
    const std::wstring other = mirt::test::SystemMessage(ERROR_FILE_NOT_FOUND);
    // The system may report a missing folder as a missing path or as a missing file, so either of
    // its messages will do.
    EXPECT_TRUE(said.find(reason) != std::wstring::npos || said.find(other) != std::wstring::npos)
        << Utf8(said);
    SendMessageW(box, WM_COMMAND, IDOK, 0);
    // The box must be gone before the next round, or WaitForBoxBeside could take the old box for
    // the new one.
    ASSERT_TRUE(WaitUntil([&] { return !IsWindow(box); }));
    EXPECT_EQ(WithoutSize(folder.Read("Mirt.ini")), WithoutSize(base));
  }
  // 参照... beside the field: the save dialog of the system, which puts the chosen name in it.
  HWND browse = GetDlgItem(dirs, IDC_DIR_ICS_BROWSE);
  ASSERT_NE(browse, nullptr);
  EXPECT_EQ(TextOf(browse), L"参照...");
  // Posted, because the dialog it opens is modal and a sent click would not return until that
  // dialog was closed.
  PostMessageW(browse, BM_CLICK, 0, 0);
  HWND chooser = nullptr;
  ASSERT_TRUE(WaitUntil([&] {
    // Only a short wait for each try: the dialog can be visible before its controls exist, so it
    // is looked up again until one of the two name fields is there.
    chooser = WaitForBoxBeside(c.sheet, 200);
    return chooser != nullptr &&
           (GetDlgItem(chooser, 0x47C) != nullptr || GetDlgItem(chooser, 0x480) != nullptr);
  }));
  const std::string feed = folder.File("chosen feed.ics");
  const std::wstring wideFeed(feed.begin(), feed.end());
  HWND name = GetDlgItem(chooser, 0x47C) != nullptr ? GetDlgItem(chooser, 0x47C) : GetDlgItem(chooser, 0x480);
  SetWindowTextW(name, wideFeed.c_str());
  PostMessageW(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
  EXPECT_TRUE(WaitUntil([&] { return TextOf(GetDlgItem(dirs, IDC_DIR_ICS_FILE)) == wideFeed; }))
      << Utf8(TextOf(GetDlgItem(dirs, IDC_DIR_ICS_FILE)));
  EXPECT_TRUE(c.Finish(PSBTN_OK));
  EXPECT_NE(folder.Read("Mirt.ini").find("icsfile=" + feed + "\r\n"), std::string::npos);
  EXPECT_EQ(cal.Close(), 0u);
}

// The broken values are shown as the calendar would use them but must not be written back. Only
// what the user changes may go to the file, so OK without a change has to leave even the bare line
// feeds as they are.
TEST_F(CustomiserSystem, BrokenFilesOpenShowWhatTheCalendarUsesAndOkKeepsEveryByte) {
  ProgramFolder folder = CustomiserFolder("cust-broken");
  const std::string mirt =
      "[style]\nsps=abc\nhdt=99999999\nrok=7\n[env]\ncdt=9\nbwavepath=" + std::string(400, 'p') +
      "\n[font1]\ntype=Nowhere Sans\ny=-5\n[datetp2]\ndate=77\n[colorf]\nDate=255\n"
      "[shadow]\nDate=12\n[menu]\nsch3=0zz\n";
  const std::string quib = "[ovl]\nrange=x\npred=-3\naftd=99999999\n[font1]\ntype=\n";
  folder.Write("Mirt.ini", mirt);
  folder.Write("Quib.ini", quib);
  customisers.reserve(2);
  CustomiserRun& c = Customiser(folder, 0);
  ASSERT_NE(c.sheet, nullptr);
  HWND display = c.Page(PAGE_DISPLAY);
  // With no calendar running, the note speaks of the next start and not of changes that show at
  // once.
  EXPECT_NE(TextOf(GetDlgItem(display, IDC_NOTE)).find(L"次の起動"), std::wstring::npos);
  EXPECT_EQ(SendDlgItemMessageW(display, IDC_STYLE_SPS, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  // Seven characters read, 9999999, outside 8..120: the calendar takes the default.
  EXPECT_EQ(TextOf(GetDlgItem(display, IDC_STYLE_HDT)),
            std::to_wstring(GetSystemMetrics(SM_CYCAPTION) + 4));
  HWND behaviour = c.Page(PAGE_BEHAVIOUR);
  // The file's cdt=9 is out of range and is shown as the last of the choices 0 to 2.
  EXPECT_EQ(SendDlgItemMessageW(behaviour, IDC_ENV_CDT, CB_GETCURSEL, 0, 0), 2);  // asks
  HWND fonts = c.Page(PAGE_FONTS);
  // No font has the name in the file, so the page shows the default face.
  EXPECT_EQ(TextOf(GetDlgItem(fonts, IDC_FONT_FACE)), L"ＭＳ Ｐゴシック");
  HWND colors = c.Page(PAGE_COLORS);
  // 255 is 0x0000FF with red in the lowest byte, so it is shown as #FF0000. The line has only one
  // value, and the second field shows black.
  EXPECT_EQ(TextOf(GetDlgItem(colors, IDC_COLOR_FORE + 0)), L"#FF0000");
  EXPECT_EQ(TextOf(GetDlgItem(colors, IDC_COLOR_FORE + 1)), L"#000000");
  EXPECT_EQ(SendDlgItemMessageW(colors, IDC_COLOR_RELIEF, CB_GETCURSEL, 0, 0), 1);  // "1" read
  // Visited although nothing is checked on it: a page has to be shown to be created, and OK must
  // keep the file with this page open as well.
  c.Page(PAGE_DATES);
  HWND menu = c.Page(PAGE_MENU);
  EXPECT_EQ(SendDlgItemMessageW(menu, IDC_MENU_SCH + 3, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  c.Page(PAGE_FOLDERS);
  EXPECT_TRUE(c.Finish(PSBTN_OK));

  CustomiserRun& l = Customiser(folder, 1);
  ASSERT_NE(l.sheet, nullptr);
  for (int p = 0; p < 4; ++p) l.Page(p);
  EXPECT_TRUE(l.Finish(PSBTN_OK));
  EXPECT_EQ(folder.Read("Mirt.ini"), mirt);
  EXPECT_EQ(folder.Read("Quib.ini"), quib);
}

TEST_F(CustomiserSystem, SettingsFarOutOfRangeOpenEveryPageAndOkKeepsTheFile) {
  // The values the calendar's own bad-input test starts with.
  customisers.reserve(std::size(kAbsurdCalendarSettings));
  int n = 0;
  for (const std::string ini : kAbsurdCalendarSettings) {
    // A folder for each set of values, so that no round reads a file left by another.
    ProgramFolder folder = CustomiserFolder("cust-absurd" + std::to_string(n++));
    folder.Write("Mirt.ini", ini);
    CustomiserRun& c = Customiser(folder, 0);
    ASSERT_NE(c.sheet, nullptr) << ini;
    // Every page from the first to the menu page is opened, since each of them has to cope with
    // the values as it fills its controls.
    for (int page = PAGE_DISPLAY; page <= PAGE_MENU; ++page) {
      ASSERT_NE(c.Page(page), nullptr) << ini;
      if (page == PAGE_COLORS) Sleep(300);  // its month is drawn from these values
    }
    EXPECT_TRUE(c.Finish(PSBTN_OK)) << ini;
    // Compared without taking out the size, because no calendar runs here that would store one.
    EXPECT_EQ(folder.Read("Mirt.ini"), ini);
  }
}

TEST_F(CustomiserSystem, TwoPagesAtOnceEditTheirOwnKeysAndASecondPageZeroIsNotStarted) {
  ProgramFolder folder = CustomiserFolder("cust-two");
  folder.Write("Mirt.ini", kMirtIni);
  // Both a and b refer to entries of this vector, and a is still used after b was added, so the
  // vector must not grow in between.
  customisers.reserve(3);
  CustomiserRun& a = Customiser(folder, 0);
  ASSERT_NE(a.sheet, nullptr);
  CustomiserRun& b = Customiser(folder, 1);
  ASSERT_NE(b.sheet, nullptr);
  // A second page-0 customiser brings the first forward and ends.
  Process again = StartProgram(folder.File("MirtCust.EXE"), "0", folder.dir);
  EXPECT_EQ(again.WaitExit(10000), 0u);
  again.Close();
  // The search goes on behind the first sheet in the window order, so a second sheet with the same
  // title would be found there.
  EXPECT_EQ(FindWindowExW(nullptr, a.sheet, L"#32770", kCalendarTitle), nullptr);

  Click(a.Page(PAGE_DISPLAY), IDC_STYLE_SPS);
  HWND list = b.Page(LIST_PAGE_DISPLAY);
  SetText(list, IDC_LIST_AFTD, L"7");
  Click(list, IDC_LIST_TOP);
  // The second sheet ends first. The first one, opened earlier, must then write only its own keys
  // and leave the other's alone.
  EXPECT_TRUE(b.Finish(PSBTN_OK));
  EXPECT_TRUE(a.Finish(PSBTN_OK));
  // Exact bytes, as no calendar ran that could have added its window size. Quib.ini did not exist
  // before and holds nothing but the two changed keys.
  EXPECT_EQ(folder.Read("Mirt.ini"), kMirtIni + "[style]\r\nsps=1\r\n");
  EXPECT_EQ(folder.Read("Quib.ini"), "[style]\r\ntop=1\r\n[ovl]\r\naftd=7\r\n");
}

}  // namespace
}  // namespace mirt::test
