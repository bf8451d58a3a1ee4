// The system-menu entries of the calendar, from one table walked in order, and the day and
// status-bar popups, built from the template "PopMenu" and the Menu section's switches.
#include "calendar/window/menus.h"

#include <cstddef>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/resource_text.h"
#include "calendar/commands/import_schedules_undo.h"
#include "calendar/sync/calendar_sync.h"
#include "engine/mirtcore.h"
#include "family/win32/family_text.h"
#include "family/win32/wide_text.h"
#include "holidays/day_off.h"
#include "resources/resource_ids.h"
#include "resources/text_ids.h"

namespace mirt {

namespace {

enum class EntryKind {
  Command,         // a text of the string table and its command
  EditorCommand,   // the Path section's editor caption and IDM_EDIT_FILE
  TemplatePopup,   // a popup of the template under a text of the string table
  Separator,
  SystemClose,     // where the system's own Close stands; nothing is inserted
  SyncCommand,     // a Command that stands only while a sync server is set (after every
                   // TemplatePopup, so their positions never depend on it)
};

struct SystemEntry {
  EntryKind kind;
  UINT command = 0;
  int textId = 0;
  int templatePopup = 0;  // TemplatePopup: the popup's position in "PopMenu"
  // A command that cannot always act: greyed while this says it cannot.
  bool (*canAct)() = nullptr;
};

// The calendar's entries in the order they stand, from the system's Close on. A new entry
// is one row here (its mnemonic one no other entry of the menu uses, the system's
// included) and one row of the command table in calendar/commands/dispatch.cpp.
constexpr SystemEntry kSystemEntries[] = {
    {EntryKind::TemplatePopup, 0, IDS_MONTH_SUBMENU, 2},
    {EntryKind::Command, IDM_JUMP, IDS_JUMP},
    {EntryKind::TemplatePopup, 0, IDS_DATA_EDIT, 0},
    {EntryKind::EditorCommand, IDM_EDIT_FILE},
    {EntryKind::Command, IDM_OPTIONS, IDS_OPTIONS},
    {EntryKind::Command, IDM_IMPORT, IDS_IMPORT},
    {EntryKind::Command, IDM_UNDO_IMPORT, IDS_UNDO_IMPORT, 0, CanUndoImport},
    {EntryKind::Command, IDM_EXPORT, IDS_EXPORT},
    {EntryKind::SyncCommand, IDM_SYNC_NOW, IDS_SYNC_NOW},
    {EntryKind::Command, IDM_PRINT, IDS_PRINT},
    {EntryKind::Separator},
    {EntryKind::Command, IDM_HELP, IDS_HELP},
    {EntryKind::Command, IDM_ABOUT, IDS_ABOUT},
    {EntryKind::Separator},
    {EntryKind::SystemClose},
    {EntryKind::Command, IDM_CLOSE_ALL, IDS_CLOSE_ALL},
};

constexpr int kMonthPopup = 2;
constexpr int kDayPopup = 0;
constexpr int kStatusPopup = 1;

HMENU systemMenu = nullptr;
HMENU menuTemplate = nullptr;
// The position of the first row: where the system's Close stood before the calendar's
// entries went in (6 in the standard menu of seven entries).
int firstPosition = 0;

HMENU LoadTemplate() {
  return LoadFamilyMenu(L"PopMenu", Globals().views.mirt->localeFlag);
}

int CloseItemPosition(HMENU menu) {
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    if (GetMenuItemID(menu, i) == SC_CLOSE) return i;
  }
  return count < 0 ? 0 : count;
}

// The row's position in the system menu; every row before it stands there.
UINT PositionOfPopup(int templatePopup) {
  for (std::size_t i = 0; i < std::size(kSystemEntries); ++i) {
    const SystemEntry& e = kSystemEntries[i];
    if (e.kind == EntryKind::TemplatePopup && e.templatePopup == templatePopup) {
      return static_cast<UINT>(firstPosition + static_cast<int>(i));
    }
  }
  return 0;
}

// Whether the entry takes its place (the system's Close has its own; a SyncCommand without a
// server takes none).
bool InsertEntry(UINT position, const SystemEntry& e) {
  const UINT at = MF_BYPOSITION;
  switch (e.kind) {
    case EntryKind::SyncCommand:
      if (!CalendarSyncOn()) return false;
      [[fallthrough]];
    case EntryKind::Command:
      InsertMenuW(systemMenu, position, at | MF_STRING, e.command, LoadWideString(e.textId).c_str());
      break;
    case EntryKind::EditorCommand:
      InsertMenuW(systemMenu, position, at | MF_STRING, e.command,
                  WideFromSjis(Globals().views.path->editorCaption).c_str());
      break;
    case EntryKind::TemplatePopup:
      // An empty popup holds the place until the template's popup is attached.
      InsertMenuW(systemMenu, position, at | MF_POPUP,
                  reinterpret_cast<UINT_PTR>(CreatePopupMenu()), LoadWideString(e.textId).c_str());
      break;
    case EntryKind::Separator: InsertMenuW(systemMenu, position, at | MF_SEPARATOR, 0, nullptr); break;
    case EntryKind::SystemClose: break;
  }
  return true;
}

// Puts `popup` under the entry at `position` and returns the popup that was there. Unlike
// ModifyMenu, SetMenuItemInfo leaves the old popup alive: the caller decides its end.
HMENU SwapPopup(UINT position, HMENU popup) {
  HMENU old = GetSubMenu(systemMenu, static_cast<int>(position));
  MENUITEMINFOW item{};
  item.cbSize = sizeof item;
  item.fMask = MIIM_SUBMENU;
  item.hSubMenu = popup;
  SetMenuItemInfoW(systemMenu, position, TRUE, &item);
  return old;
}

// The template's popup in place of the empty one holding its entry.
void AttachTemplatePopup(int templatePopup) {
  if (systemMenu == nullptr || menuTemplate == nullptr) return;
  HMENU placeholder = SwapPopup(PositionOfPopup(templatePopup), GetSubMenu(menuTemplate, templatePopup));
  if (placeholder != nullptr) DestroyMenu(placeholder);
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
  firstPosition = CloseItemPosition(systemMenu);
  UINT position = static_cast<UINT>(firstPosition);
  for (const SystemEntry& e : kSystemEntries) {
    if (InsertEntry(position, e)) ++position;
  }
  AttachTemplatePopup(kMonthPopup);
  UpdateSystemEntries();
}

void UpdateSystemEntries() {
  if (systemMenu == nullptr) return;
  for (const SystemEntry& e : kSystemEntries) {
    if (e.canAct == nullptr) continue;
    EnableMenuItem(systemMenu, e.command, MF_BYCOMMAND | (e.canAct() ? MF_ENABLED : MF_GRAYED));
  }
}

HMENU LoadCalendarMenu() {
  HMENU popup = GetSubMenu(menuTemplate, kDayPopup);
  ApplyMenuSwitches(popup, 1);
  AttachTemplatePopup(kDayPopup);
  return popup;
}

HMENU LoadStatusMenu() {
  HMENU popup = GetSubMenu(menuTemplate, kStatusPopup);
  ApplyMenuSwitches(popup, 2);
  return popup;
}

void RebuildSystemMenu() {
  menuTemplate = LoadTemplate();
  AttachTemplatePopup(kMonthPopup);
}

void DestroyMenuTemplate() {
  if (menuTemplate == nullptr) return;
  // The popups under the system menu's entries are the template's own: empty ones take
  // their place first, so the system menu never points at destroyed menus.
  if (systemMenu != nullptr) {
    for (const SystemEntry& e : kSystemEntries) {
      if (e.kind == EntryKind::TemplatePopup) SwapPopup(PositionOfPopup(e.templatePopup), CreatePopupMenu());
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
  EnableMenuItem(systemMenu, PositionOfPopup(kDayPopup), MF_BYPOSITION | state);
}

void ShowSyncEntry() {
  if (systemMenu == nullptr) return;
  const bool there = GetMenuState(systemMenu, IDM_SYNC_NOW, MF_BYCOMMAND) != static_cast<UINT>(-1);
  if (there == CalendarSyncOn()) return;
  if (there) {
    DeleteMenu(systemMenu, IDM_SYNC_NOW, MF_BYCOMMAND);
    return;
  }
  for (std::size_t i = 0; i < std::size(kSystemEntries); ++i)
    if (kSystemEntries[i].kind == EntryKind::SyncCommand)
      InsertEntry(static_cast<UINT>(firstPosition + static_cast<int>(i)), kSystemEntries[i]);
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
