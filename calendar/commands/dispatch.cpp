// Command dispatch: each identifier of the popup and system menus to its action.
#include "calendar/commands/dispatch.h"

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/siblings.h"
#include "calendar/base/sync_request.h"
#include "calendar/commands/about_box.h"
#include "calendar/commands/help.h"
#include "calendar/commands/export_schedules.h"
#include "calendar/commands/import_schedules.h"
#include "calendar/commands/import_schedules_undo.h"
#include "calendar/commands/jump_dialog.h"
#include "calendar/commands/toggle_day_off.h"
#include "calendar/commands/date_refresh.h"
#include "calendar/print/print_command.h"
#include "commands/editor_file.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/win32/customiser_link.h"
#include "family/win32/enumerations.h"
#include "schedule/file_names.h"

namespace mirt {

namespace {

// The dialog sets the date only on OK; the marks, the list window and the view are
// renewed whatever it returned.
void JumpToDate(HWND window) {
  const int oldWeekday = GetSelectedWeekday();
  RunJumpDialog(window);
  RefreshWholeMonth(window, GetSelectedWeekday(), oldWeekday, ListFollow::BeforeRepaint);
}

void OpenDayFileInEditor(HWND) {
  const PathSection& path = *Globals().views.path;
  DateRecord date;
  GetSelectedDate(&date);
  const std::string file =
      EditorFileName(path, path.editorFileChoice, date.year, date.month, date.day);
  if (file.empty()) return;
  const std::string editor(SlotText(path.editorProgram));
  OpenFileInEditor(editor.c_str(), file.c_str());
}

void StartCalendarCustomiser(HWND) {
  DateRecord date;
  GetSelectedDate(&date);
  PublishSelectedDate(*Globals().views.day, date);
  KeepCustomiser(Calendar().customizerProcess,
                 StartCustomiser(*Globals().views.path, CustomiserPage::Calendar,
                                 Globals().mainWindow, Globals().views.mirt->localeFlag));
}

void CloseAll(HWND window) {
  // EnumWindows returns once the callback has seen the windows or stopped the enumeration, so the
  // family is dealt with before this calendar. The callback receives the main window's handle as
  // its parameter.
  EnumWindows(CloseFamilyProc, reinterpret_cast<LPARAM>(Globals().mainWindow));
  // Posted, not sent: the close is handled after this command has returned to the message loop, so
  // the window is not destroyed while its own command is still running.
  PostMessageW(window, WM_CLOSE, 0, 0);
}

// Which menus send a command: the system menu's own entries arrive only as WM_SYSCOMMAND;
// the popups' items come from the popups and from the system menu's submenus.
enum class Reach { SystemMenu, BothMenus };

struct CommandRow {
  int id;
  Reach reach;
  void (*run)(HWND window);
};

// Every command of the calendar's menus. A new command is one row here and, for a
// system-menu entry, one row of the entry table in calendar/window/menus.cpp.
constexpr CommandRow kCommands[] = {
    {IDM_JUMP, Reach::BothMenus, JumpToDate},
    {IDM_SCHEDULE, Reach::BothMenus, [](HWND) { OpenScheduleEditor(SCHEDULE_ONE_OFF); }},
    {IDM_BIRTHDAY, Reach::BothMenus, [](HWND) { OpenBirthdayEditor(); }},
    {IDM_DAY_OFF, Reach::BothMenus, [](HWND w) { ToggleDayOff(w, Calendar().grid.dayOffOverride); }},
    {IDM_YEARLY, Reach::BothMenus, [](HWND) { OpenScheduleEditor(SCHEDULE_YEARLY); }},
    {IDM_MONTHLY, Reach::BothMenus, [](HWND) { OpenScheduleEditor(SCHEDULE_MONTHLY); }},
    {IDM_MONTHLY_LATER, Reach::BothMenus, [](HWND) { OpenScheduleEditor(SCHEDULE_MONTHLY_LATER); }},
    {IDM_MONTHLY_EARLIER, Reach::BothMenus, [](HWND) { OpenScheduleEditor(SCHEDULE_MONTHLY_EARLIER); }},
    {IDM_WEEKLY, Reach::BothMenus, [](HWND) { OpenScheduleEditor(SCHEDULE_WEEKLY); }},
    // The submenu "ｶﾚﾝﾀﾞｰ起動" of the system menu sends its items as WM_COMMAND on some
    // systems, as the data-edit submenu's items.
    {IDM_PREV_MONTH_CALENDAR, Reach::BothMenus, [](HWND) { StartCalendarForMonth(-1); }},
    {IDM_NEXT_MONTH_CALENDAR, Reach::BothMenus, [](HWND) { StartCalendarForMonth(1); }},
    {IDM_EDIT_FILE, Reach::SystemMenu, OpenDayFileInEditor},
    {IDM_OPTIONS, Reach::SystemMenu, StartCalendarCustomiser},
    {IDM_IMPORT, Reach::SystemMenu, ChooseAndImportSchedules},
    {IDM_UNDO_IMPORT, Reach::SystemMenu, UndoLastImportCommand},
    {IDM_EXPORT, Reach::SystemMenu, RunExportCommand},
    // The calendar of the family that syncs takes it; the others let it pass.
    {IDM_SYNC_NOW, Reach::SystemMenu, [](HWND) { RequestSyncNow(); }},
    {IDM_PRINT, Reach::SystemMenu, RunPrintCommand},
    {IDM_HELP, Reach::SystemMenu, ShowHelpFinder},
    // Posted by help's watch when the program given the help page ends without opening it.
    {IDM_HELP_NOT_OPENED, Reach::BothMenus, TellHelpNotOpened},
    {IDM_ABOUT, Reach::SystemMenu, [](HWND w) { RunAboutBox(w); }},
    {IDM_CLOSE_ALL, Reach::SystemMenu, CloseAll},
};

}  // namespace

bool DispatchCommand(HWND window, UINT message, WPARAM wParam) {
  const bool system = message == WM_SYSCOMMAND;
  // The system's own commands (SC_CLOSE and the rest, 0xF000 and up) use their low four
  // bits themselves; they are never the calendar's and go on to the default procedure.
  if (system && (wParam & 0xFFF0) >= SC_SIZE) return false;
  const int id = static_cast<int>(LOWORD(wParam));
  for (const CommandRow& row : kCommands) {
    if (row.id != id) continue;
    if (!system && row.reach == Reach::SystemMenu) return false;
    row.run(window);
    return true;
  }
  return false;
}

bool DispatchPopupCommand(HWND window, int command) {
  return DispatchCommand(window, WM_COMMAND, static_cast<WPARAM>(command));
}

bool DispatchSystemCommand(HWND window, unsigned command) {
  return DispatchCommand(window, WM_SYSCOMMAND, command);
}

}  // namespace mirt
