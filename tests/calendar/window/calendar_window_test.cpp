// The calendar window in the test's own process: menus and their switches, the day-off
// check mark, the system menu after a reload, the texts a reload renews, and sizing,
// minimizing and restoring through the real window.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/window_texts.h"
#include "calendar/window/menus.h"
#include "engine/mirtcore.h"
#include "family/win32/family_messages.h"
#include "family/win32/wide_text.h"
#include "tests/calendar/window/in_process_calendar.h"
#include "tests/support/grid_lookup.h"
#include "view/sizing_rule.h"

namespace mirt::test {
namespace {

// A popup as text: identifiers, a submenu in brackets.
std::string Describe(HMENU menu) {
  std::string out;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if (!out.empty()) out += " ";
    if (HMENU sub = GetSubMenu(menu, i)) {
      out += "[" + Describe(sub) + "]";
    } else {
      UINT id = GetMenuItemID(menu, i);
      out += id == 0 ? std::string("-") : std::to_string(id);
    }
  }
  return out;
}

std::wstring ItemText(HMENU menu, int position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return text;
}

std::string MenuIni(const std::string& switches) { return "[env]\ncdt=0\n[menu]\n" + switches; }

TEST(CalendarWindow, PopupsFollowTheMenuSwitches) {
  struct Case {
    std::string switches;
    std::string dayPopup;
    std::string statusPopup;
  } cases[] = {
      {"", "901 [905 906 907 908 909] 903 904", "103 901 [905 906 907 908 909] 903 904"},
      {"sch1=0\nsch5=1\n", "901 903 904", "103 901 903 904"},
      {"sch0=0\nsch4=0\nsch8=0\n", "[906 907 908] 903 904", "103 [906 907 908] 903 904"},
      {"sch0=0\nsch1=0\nsch2=0\nsch3=0\nsch4=0\nsch5=0\nsch6=0\nsch7=0\nsch8=0\n", "", "103"},
  };
  for (const Case& c : cases) {
    InProcessCalendar calendar("menus", MenuIni(c.switches));
    ASSERT_NE(calendar.window(), nullptr);
    EXPECT_EQ(Describe(Globals().calendarMenu), c.dayPopup) << c.switches;
    EXPECT_EQ(Describe(Globals().statusMenu), c.statusPopup) << c.switches;
  }
}

// The calendar's entries of the system menu, by position.
void ExpectSystemMenu(HWND window) {
  HMENU system = GetSystemMenu(window, FALSE);
  // Seven standard entries and fourteen of the calendar's; Wine adds its own at the end.
  ASSERT_GE(GetMenuItemCount(system), 21);
  EXPECT_EQ(ItemText(system, 6), L"ｶﾚﾝﾀﾞｰ起動(&W)");
  EXPECT_EQ(Describe(GetSubMenu(system, 6)), "101 102");
  EXPECT_EQ(GetMenuItemID(system, 7), 103u);
  EXPECT_EQ(ItemText(system, 8), L"ﾃﾞｰﾀ編集(&D)\tTab");
  EXPECT_EQ(Describe(GetSubMenu(system, 8)), "901 [905 906 907 908 909] 903 904");
  EXPECT_EQ(GetMenuItemID(system, 9), 104u);
  EXPECT_EQ(GetMenuItemID(system, 10), 105u);
  EXPECT_EQ(GetMenuItemID(system, 11), 116u);
  EXPECT_EQ(ItemText(system, 11), L"予定の取り込み(&I)...");
  EXPECT_EQ(GetMenuItemID(system, 12), 120u);
  EXPECT_EQ(ItemText(system, 12), L"取り込みを元に戻す(&U)");
  EXPECT_EQ(GetMenuItemID(system, 13), 117u);
  EXPECT_EQ(ItemText(system, 13), L"予定の書き出し(&T)...");
  EXPECT_EQ(GetMenuItemID(system, 14), 118u);
  EXPECT_EQ(ItemText(system, 14), L"印刷(&P)...");
  EXPECT_EQ(GetMenuItemID(system, 16), 113u);
  EXPECT_EQ(GetMenuItemID(system, 17), 114u);
  EXPECT_EQ(GetMenuItemID(system, 19), static_cast<UINT>(SC_CLOSE));
  EXPECT_EQ(GetMenuItemID(system, 20), 115u);
  EXPECT_EQ(ItemText(system, 20), L"全て閉じる(&Q)");
  int jumps = 0;
  for (int i = 0; i < GetMenuItemCount(system); ++i) jumps += GetMenuItemID(system, i) == 103u;
  EXPECT_EQ(jumps, 1);
}

TEST(CalendarWindow, SystemMenuHoldsEachEntryOnceAfterMenuReloads) {
  InProcessCalendar calendar("sysmenu");
  ASSERT_NE(calendar.window(), nullptr);
  ExpectSystemMenu(calendar.window());
  for (int i = 0; i < 3; ++i) SendMessageW(calendar.window(), WM_CALENDAR_RELOAD, RELOAD_MENUS, 0);
  ExpectSystemMenu(calendar.window());
  EXPECT_EQ(Describe(Globals().statusMenu), "103 901 [905 906 907 908 909] 903 904");
}

std::string Utf8(const std::wstring& text) {
  char out[256] = {};
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out, sizeof out, nullptr, nullptr);
  return out;
}

// The letter after the "&" of an entry's text, upper case; 0 for none ("&&" is an "&").
wchar_t Mnemonic(const std::wstring& text) {
  for (std::size_t i = 0; i + 1 < text.size() && text[i] != L'\t'; ++i) {
    if (text[i] != L'&') continue;
    const wchar_t letter = text[i + 1];
    if (letter != L'&') return letter >= L'a' && letter <= L'z' ? letter - L'a' + L'A' : letter;
    ++i;
  }
  return 0;
}

constexpr UINT kWineAboutCommand = SC_SCREENSAVE + 1;

// Every entry of the menu and of its submenus has a mnemonic its menu uses once, and the
// letters kept for entries to come are free at the top.
void ExpectOwnMnemonics(HMENU menu, const std::wstring& kept, const char* language) {
  std::wstring seen;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_FTYPE | MIIM_SUBMENU | MIIM_ID;
    ASSERT_TRUE(GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &item));
    // Wine's own "About Wine" at the end, which no Windows menu has.
    if ((item.fType & MFT_SEPARATOR) || item.wID == kWineAboutCommand) continue;
    const std::wstring text = ItemText(menu, i);
    const wchar_t letter = Mnemonic(text);
    EXPECT_NE(letter, 0) << language << " " << Utf8(text);
    EXPECT_EQ(seen.find(letter), std::wstring::npos) << language << " " << Utf8(text);
    EXPECT_EQ(kept.find(letter), std::wstring::npos) << language << " " << Utf8(text);
    seen += letter;
    if (item.hSubMenu != nullptr) ExpectOwnMnemonics(item.hSubMenu, L"", language);
  }
}

TEST(CalendarWindow, SystemMenuMnemonicsAreEachUsedOnceInBothLanguages) {
  InProcessCalendar calendar("mnemonics");
  HWND window = calendar.window();
  ASSERT_NE(window, nullptr);
  ASSERT_GE(GetMenuItemCount(GetSystemMenu(window, FALSE)), 19);
  ExpectOwnMnemonics(GetSystemMenu(window, FALSE), L"Y", "Japanese");  // P is print's, U the undo's
  EXPECT_EQ(ItemText(GetSystemMenu(window, FALSE), 13), L"予定の書き出し(&T)...");

  // The same calendar with the English face: the system menu made anew.
  DestroyMenuTemplate();
  GetSystemMenu(window, TRUE);
  Globals().views.mirt->localeFlag = 1;
  BuildSystemMenu(window);
  Globals().calendarMenu = LoadCalendarMenu();
  Globals().statusMenu = LoadStatusMenu();
  HMENU english = GetSystemMenu(window, FALSE);
  ASSERT_GE(GetMenuItemCount(english), 19);
  EXPECT_EQ(ItemText(english, 12), L"&Undo import");
  EXPECT_EQ(ItemText(english, 13), L"Expor&t schedules...");
  ExpectOwnMnemonics(english, L"Y", "English");
  Globals().views.mirt->localeFlag = 0;
}

std::wstring StatusText() {
  wchar_t text[128] = {};
  SendMessageW(Globals().statusBar, SB_GETTEXTW, 0, reinterpret_cast<LPARAM>(text));
  return text;
}

// After the holiday table's last year the law's days reach the status text and the grid.
TEST(CalendarWindow, HolidaysAfterTheTableInTheStatusTextAndTheGrid) {
  InProcessCalendar calendar("lawyears");
  HWND window = calendar.window();
  ASSERT_NE(window, nullptr);
  const struct {
    int year, month, day;
    const wchar_t* name;
    int dayClass;
  } cases[] = {
      {2051, 1, 1, L"元日", DAY_HOLIDAY},  // a Sunday
      {2051, 1, 2, L"振替休日", DAY_SUBSTITUTE},
      {2054, 9, 22, L"国民の休日", DAY_HOLIDAY},
      {2120, 8, 11, L"山の日", DAY_HOLIDAY},
  };
  for (const auto& c : cases) {
    InProcessCalendar::Select(c.year, c.month, c.day);
    SendMessageW(window, WM_CALENDAR_RELOAD, 0, 0);  // the texts of the selected day
    EXPECT_NE(StatusText().find(c.name), std::wstring::npos) << c.year << "-" << c.month;
    const GridCell cell = Calendar().grid.dayCell[c.day];
    EXPECT_EQ(Calendar().grid.cellClass[CellIndex(cell.column, cell.row)], c.dayClass) << c.year;
  }
}

TEST(CalendarWindow, ReloadRenewsTextsMarksAndHolidays) {
  InProcessCalendar calendar("reload");
  HWND window = calendar.window();
  ASSERT_NE(window, nullptr);
  InProcessCalendar::Select(2026, 11, 3);
  ValidateRect(window, nullptr);
  SendMessageW(window, WM_CALENDAR_RELOAD, 0, 0);
  EXPECT_NE(StatusText().find(L"文化の日"), std::wstring::npos) << StatusText();
  EXPECT_NE(GetUpdateRect(window, nullptr, FALSE), 0);
  wchar_t title[128] = {};
  GetWindowTextW(window, title, 128);
  EXPECT_EQ(std::wstring(title), L"Mirt - 令和8年11月3日 火曜日 友引");
  EXPECT_EQ(std::wstring(title).rfind(L"Mirt - ", 0), 0u);

  // The holiday table emptied by someone else comes back with the holiday flag only.
  *Globals().views.dat = DatSection{};
  SendMessageW(window, WM_CALENDAR_RELOAD, 0, 0);
  EXPECT_EQ(StatusText().find(L"文化の日"), std::wstring::npos);
  SendMessageW(window, WM_CALENDAR_RELOAD, RELOAD_HOLIDAYS, 0);
  EXPECT_NE(StatusText().find(L"文化の日"), std::wstring::npos);
}

TEST(CalendarWindow, StatusBarIsMadeAnewOnRequestAndOnSettingsChange) {
  InProcessCalendar calendar("statusbar");
  HWND window = calendar.window();
  ASSERT_NE(window, nullptr);
  const std::wstring text = StatusText();
  ASSERT_FALSE(text.empty());
  HWND old = Globals().statusBar;
  SendMessageW(window, WM_CALENDAR_NEW_STATUSBAR, 0, 0);
  EXPECT_FALSE(IsWindow(old));
  ASSERT_TRUE(IsWindow(Globals().statusBar));
  EXPECT_EQ(GetParent(Globals().statusBar), window);
  old = Globals().statusBar;
  SendMessageW(window, WM_WININICHANGE, 0, 0);
  InProcessCalendar::Pump();
  EXPECT_FALSE(IsWindow(old));
  EXPECT_EQ(StatusText(), text);  // the settings change sets the text again
  EXPECT_EQ(Calendar().sizeRetryCount, 0);
}

struct MenuSeen {
  RECT rect{};
};

void DismissMenu(HWND menuWindow, void* context) {
  GetWindowRect(menuWindow, &static_cast<MenuSeen*>(context)->rect);
  PostMessageW(menuWindow, WM_KEYDOWN, VK_ESCAPE, 0);
}

struct ContextMenuCall {
  HWND window;
  LPARAM position;
};

void SendContextMenu(void* param) {
  auto* call = static_cast<ContextMenuCall*>(param);
  SendMessageW(call->window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(call->window),
               call->position);
}

bool DayOffChecked() {
  return (GetMenuState(Globals().calendarMenu, 904, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

TEST(CalendarWindow, DayOffCheckMarkFollowsDayClassAndOverride) {
  // Overrides of 2026: December 20 (Sunday) and 16 (Wednesday), 19 (Saturday).
  std::string doff;
  for (int month = 1; month <= 12; ++month) {
    std::string row(31, '0');
    if (month == 12) row[19] = row[15] = row[18] = '1';
    doff += row + "\r\n";
  }
  InProcessCalendar calendar("dayoff");
  calendar.folder().Write("DOff2026.cal", doff);
  HWND window = calendar.window();
  ASSERT_NE(window, nullptr);
  struct Case {
    int month, day;
    bool checked;
  } cases[] = {
      {12, 13, true},   // Sunday
      {12, 20, false},  // Sunday made a working day
      {12, 14, false},  // Monday
      {12, 16, true},   // Wednesday made a day off
      {12, 12, false},  // Saturday
      {12, 19, true},   // Saturday made a day off
      {11, 3, true},    // a holiday
      {11, 23, true},   // a holiday on a Monday
  };
  for (const Case& c : cases) {
    InProcessCalendar::Select(2026, c.month, c.day);
    Calendar().rightButtonUp = true;
    MenuSeen seen;
    ContextMenuCall call{window, MAKELPARAM(100, 100)};
    ASSERT_TRUE(WithModalWindow("#32768", DismissMenu, &seen, SendContextMenu, &call));
    EXPECT_EQ(DayOffChecked(), c.checked) << c.month << "/" << c.day;
  }
}

TEST(CalendarWindow, ContextMenuPlacesByMouseAndByKeyboard) {
  InProcessCalendar calendar("popupplace");
  HWND window = calendar.window();
  ASSERT_NE(window, nullptr);
  SetWindowPos(window, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  InProcessCalendar::Pump();
  InProcessCalendar::Select(2026, 12, 18);
  // A right click: at the mouse position, signed.
  Calendar().rightButtonUp = true;
  MenuSeen seen;
  ContextMenuCall call{window, MAKELPARAM(350, 260)};
  ASSERT_TRUE(WithModalWindow("#32768", DismissMenu, &seen, SendContextMenu, &call));
  EXPECT_EQ(seen.rect.left, 350);
  EXPECT_EQ(seen.rect.top, 260);
  // Nothing pending: no menu.
  SendContextMenu(&call);
  // The menu key: (-1, -1) opens the day popup on the selected day's cell.
  Calendar().menuKeyPending = true;
  call.position = MAKELPARAM(0xFFFF, 0xFFFF);
  ASSERT_TRUE(WithModalWindow("#32768", DismissMenu, &seen, SendContextMenu, &call));
  const RECT cell = SelectedDayCellOnScreen(window);
  EXPECT_TRUE(PtInRect(&cell, POINT{seen.rect.left, seen.rect.top}))
      << seen.rect.left << "," << seen.rect.top;
}

SIZE ClientSize(HWND window) {
  RECT r;
  GetClientRect(window, &r);
  return {r.right, r.bottom};
}

// Sizes the window so that its client area would be w x h, as a user's drag does.
void SizeClientTo(HWND window, int w, int h) {
  RECT r{0, 0, w, h};
  AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE)));
  SetWindowPos(window, nullptr, 0, 0, r.right - r.left, r.bottom - r.top,
               SWP_NOMOVE | SWP_NOZORDER);
  InProcessCalendar::Pump();
}

TEST(CalendarWindow, SizingSnapsToWholeCells) {
  InProcessCalendar calendar("sizing");
  HWND window = calendar.window();
  ASSERT_NE(window, nullptr);
  const StyleSection& style = *Globals().views.style;
  RECT status;
  GetWindowRect(Globals().statusBar, &status);
  const int base = style.hbt + style.headerHeight + (status.bottom - status.top) - 1;

  SizeClientTo(window, 300, base + 6 * 30);
  EXPECT_EQ(ClientSize(window).cx, 301);
  EXPECT_EQ(ClientSize(window).cy, base + 180);
  EXPECT_EQ(Globals().cellWidth, 43);
  EXPECT_EQ(Calendar().sizeRetryCount, 0);
  SizeClientTo(window, 301, base + 184);  // a rest of 4 rounds up
  EXPECT_EQ(ClientSize(window).cy, base + 186);
  SizeClientTo(window, 301, base + 183);  // a rest of 3 rounds down
  EXPECT_EQ(ClientSize(window).cy, base + 180);
  EXPECT_EQ(Globals().cellHeight, 30);
  // The status bar follows the bottom edge.
  GetWindowRect(Globals().statusBar, &status);
  POINT bottom{0, ClientSize(window).cy};
  ClientToScreen(window, &bottom);
  EXPECT_EQ(status.bottom, bottom.y);
  // The accepted size is what the settings file keeps.
  RECT outer;
  GetWindowRect(window, &outer);
  const std::string ini = calendar.folder().Read("Mirt.ini");
  const int storedWidth = outer.right - outer.left + 2 * GetSystemMetrics(SM_CXFRAME);
  EXPECT_NE(ini.find("width=" + std::to_string(storedWidth)), std::string::npos) << ini;
  EXPECT_EQ(GetWindowWidth(0), storedWidth);

  // Maximized: accepted as it is, nothing stored.
  ShowWindow(window, SW_MAXIMIZE);
  InProcessCalendar::Pump();
  EXPECT_EQ(Calendar().sizeRetryCount, 0);
  EXPECT_EQ(Globals().clientWidth, ClientSize(window).cx);
  EXPECT_EQ(GetWindowWidth(0), storedWidth);
  ShowWindow(window, SW_RESTORE);
  InProcessCalendar::Pump();
}

// A stored place off the screen opens inside the work area at its size; a size too small
// for the month is raised, one larger than the work area lowered; the layout is the real
// client area's. A place on the screen stays as stored.
TEST(CalendarWindow, StoredPlacesOpenOnTheScreenAtAUsableSize) {
  RECT work{};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const auto pos = [](int left, int top, int width, int height) {
    return "[env]\ncdt=0\n[pos]\nleft=" + std::to_string(left) + "\ntop=" + std::to_string(top) +
           "\nwidth=" + std::to_string(width) + "\nheight=" + std::to_string(height) + "\n";
  };
  SIZE natural{};  // the outer size of the stored 300 x 330 on the screen
  {
    InProcessCalendar reference("place-reference", pos(200, 150, 300, 330));
    RECT r{};
    GetWindowRect(reference.window(), &r);
    EXPECT_EQ(r.left, 200);
    EXPECT_EQ(r.top, 150);
    natural = {r.right - r.left, r.bottom - r.top};
  }
  const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
  struct Case {
    const char* what;
    std::string ini;
    bool keepsSize;  // the outer size is the reference's
  } cases[] = {
      {"a strip at the bottom right corner", pos(work.right - 13, work.bottom - 13, 300, 330), true},
      {"far above and left", pos(-5000, -5000, 300, 330), true},
      {"the caption above the screen", pos(200, -100, 300, 330), true},
      {"too low for the month", pos(100, 100, 300, 117), false},
      {"too small altogether", pos(100, 100, 20, 20), false},
      {"a little larger than the work area", pos(0, 0, workWidth + 20, workHeight + 17), false},
      {"far larger", pos(0, 0, 2000, 2000), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InProcessCalendar calendar("place", c.ini);
    ASSERT_NE(calendar.window(), nullptr);
    RECT r{};
    GetWindowRect(calendar.window(), &r);
    EXPECT_GE(r.left, work.left);
    EXPECT_GE(r.top, work.top);
    EXPECT_LE(r.right, work.right);
    EXPECT_LE(r.bottom, work.bottom);
    if (c.keepsSize) {
      EXPECT_EQ(r.right - r.left, natural.cx);
      EXPECT_EQ(r.bottom - r.top, natural.cy);
    }
    // Every day cell has room, and the layout is the client area the window really has.
    EXPECT_GE(Globals().cellWidth, kMinCellWidth);
    EXPECT_GE(Globals().cellHeight, kMinCellHeight);
    RECT client{};
    GetClientRect(calendar.window(), &client);
    EXPECT_EQ(Globals().clientWidth, client.right);
    EXPECT_EQ(Globals().clientHeight, client.bottom);
    RECT status{};
    GetWindowRect(Globals().statusBar, &status);
    POINT bottom{0, client.bottom};
    ClientToScreen(calendar.window(), &bottom);
    EXPECT_EQ(status.bottom, bottom.y);
  }
}

bool Greyed(HMENU menu, UINT item, UINT by) {
  return (GetMenuState(menu, item, by) & (MF_GRAYED | MF_DISABLED)) != 0;
}

TEST(CalendarWindow, MinimizeShowsTheShortTitleAndGreysTheEntries) {
  InProcessCalendar calendar("minimize");
  HWND window = calendar.window();
  ASSERT_NE(window, nullptr);
  HMENU system = GetSystemMenu(window, FALSE);
  // A fixed date, its titles made anew.
  InProcessCalendar::Select(2026, 11, 3);
  SendMessageW(window, WM_CALENDAR_RELOAD, 0, 0);
  ShowWindow(window, SW_MINIMIZE);
  InProcessCalendar::Pump();
  wchar_t title[160] = {};
  GetWindowTextW(window, title, 160);
  EXPECT_EQ(std::wstring(title), L"11月3日(火) 友引");
  EXPECT_TRUE(Greyed(system, 103, MF_BYCOMMAND));
  EXPECT_TRUE(Greyed(system, 8, MF_BYPOSITION));
  ShowWindow(window, SW_RESTORE);
  InProcessCalendar::Pump();
  GetWindowTextW(window, title, 160);
  EXPECT_EQ(std::wstring(title), L"Mirt - 令和8年11月3日 火曜日 友引");
  EXPECT_FALSE(Greyed(system, 103, MF_BYCOMMAND));
  EXPECT_FALSE(Greyed(system, 8, MF_BYPOSITION));
}

}  // namespace
}  // namespace mirt::test
