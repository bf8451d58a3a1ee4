// The system-menu entries of the calendar and the day and status-bar popups, built from
// the template "PopMenu" and the Menu section's switches.
#include "calendar/window/menus.h"

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/resource_text.h"
#include "engine/mirtcore.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "holidays/day_off.h"
#include "resources/resource_ids.h"
#include "resources/text_ids.h"

namespace mirt {

namespace {

HMENU systemMenu = nullptr;
HMENU menuTemplate = nullptr;

constexpr int kMonthSubmenuPosition = 6;
constexpr int kDataEditPosition = 8;

HMENU LoadTemplate() {
  return LoadFamilyMenu(L"PopMenu", Globals().views.mirt->localeFlag);
}

void InsertText(HMENU menu, int position, UINT flags, UINT_PTR id, const std::wstring& text) {
  InsertMenuW(menu, static_cast<UINT>(position), MF_BYPOSITION | flags, id, text.c_str());
}

void InsertString(HMENU menu, int position, UINT_PTR command, int stringId) {
  InsertText(menu, position, MF_STRING, command, LoadWideString(stringId));
}

void InsertSeparator(HMENU menu, int position) {
  InsertMenuW(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
}

// Removes what the sch switches turn off: element i the item 901 + i, element 1 the
// "指定日の予定" submenu at submenuPosition.
void ApplyMenuSwitches(HMENU popup, int submenuPosition) {
  const MenuSection* menu = Globals().views.menu;
  if (menu->sch[1] == 0) DeleteMenu(popup, static_cast<UINT>(submenuPosition), MF_BYPOSITION);
  for (int i = 0; i <= 8; ++i) {
    if (menu->sch[i] == 0) DeleteMenu(popup, static_cast<UINT>(IDM_SCHEDULE + i), MF_BYCOMMAND);
  }
}

}  // namespace

void BuildSystemMenu(HWND window) {
  systemMenu = GetSystemMenu(window, FALSE);
  menuTemplate = LoadTemplate();
  InsertText(systemMenu, kMonthSubmenuPosition, MF_POPUP,
             reinterpret_cast<UINT_PTR>(GetSubMenu(menuTemplate, 2)),
             LoadWideString(IDS_MONTH_SUBMENU));
  InsertString(systemMenu, 7, IDM_JUMP, IDS_JUMP);
  InsertText(systemMenu, 8, MF_STRING, IDM_EDIT_FILE,
             WideFromSjis(Globals().views.path->editorCaption));
  InsertString(systemMenu, 9, IDM_OPTIONS, IDS_OPTIONS);
  InsertString(systemMenu, 10, IDM_IMPORT, IDS_IMPORT);
  InsertString(systemMenu, 11, IDM_EXPORT, IDS_EXPORT);
  InsertSeparator(systemMenu, 12);
  InsertString(systemMenu, 13, IDM_HELP, IDS_HELP);
  InsertString(systemMenu, 14, IDM_ABOUT, IDS_ABOUT);
  InsertSeparator(systemMenu, 15);
  InsertString(systemMenu, 17, IDM_CLOSE_ALL, IDS_CLOSE_ALL);
  InsertString(systemMenu, 12, IDM_PRINT, IDS_PRINT);
}

HMENU LoadCalendarMenu() {
  HMENU popup = GetSubMenu(menuTemplate, 0);
  ApplyMenuSwitches(popup, 1);
  InsertText(systemMenu, kDataEditPosition, MF_POPUP, reinterpret_cast<UINT_PTR>(popup),
             LoadWideString(IDS_DATA_EDIT));
  return popup;
}

HMENU LoadStatusMenu() {
  HMENU popup = GetSubMenu(menuTemplate, 1);
  ApplyMenuSwitches(popup, 2);
  return popup;
}

void RebuildSystemMenu() {
  // These are the placeholders DestroyMenuTemplate left in place of the template's popups.
  DeleteMenu(systemMenu, kDataEditPosition, MF_BYPOSITION);
  DeleteMenu(systemMenu, kMonthSubmenuPosition, MF_BYPOSITION);
  menuTemplate = LoadTemplate();
  InsertText(systemMenu, kMonthSubmenuPosition, MF_POPUP,
             reinterpret_cast<UINT_PTR>(GetSubMenu(menuTemplate, 2)),
             LoadWideString(IDS_MONTH_SUBMENU));
}

void DestroyMenuTemplate() {
  if (menuTemplate == nullptr) return;
  // The popups inserted into the system menu are the template's own: take them out first,
  // so the system menu never points at destroyed menus.
  if (systemMenu != nullptr) {
    for (int position = GetMenuItemCount(systemMenu) - 1; position >= 0; --position) {
      HMENU sub = GetSubMenu(systemMenu, position);
      for (int i = 0; sub != nullptr && i < 3; ++i) {
        if (sub == GetSubMenu(menuTemplate, i)) {
          // Keep the position so RebuildSystemMenu removes the same entries: swap in a
          // placeholder popup that is removed there.
          ModifyMenuW(systemMenu, static_cast<UINT>(position), MF_BYPOSITION | MF_POPUP,
                      reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"");
          break;
        }
      }
    }
  }
  DestroyMenu(menuTemplate);
  menuTemplate = nullptr;
  Globals().calendarMenu = nullptr;
  Globals().statusMenu = nullptr;
}

void EnableSystemEntries(bool enable) {
  UINT state = enable ? MF_ENABLED : (MF_GRAYED | MF_DISABLED);
  EnableMenuItem(systemMenu, IDM_JUMP, MF_BYCOMMAND | state);
  EnableMenuItem(systemMenu, kDataEditPosition, MF_BYPOSITION | state);
}

void ShowPopupMenu(HWND window, HMENU menu, int x, int y) {
  if (menu == nullptr) return;
  const MonthGrid& grid = Calendar().grid;
  const int day = GetSelectedDay();
  const int month = GetSelectedMonth();
  bool dayOff = false;
  for (int i = 0; i < kGridCells; ++i) {
    if (grid.cellDay[i] == day) {
      dayOff = IsDayOff(grid.cellClass[i], grid.dayOffOverride.At(month, day));
      break;
    }
  }
  CheckMenuItem(menu, IDM_DAY_OFF, MF_BYCOMMAND | (dayOff ? MF_CHECKED : MF_UNCHECKED));
  TrackPopupMenu(menu, TPM_RIGHTBUTTON, x, y, 0, window, nullptr);
}

}  // namespace mirt
