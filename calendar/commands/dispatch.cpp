// Command dispatch: each identifier of the popup and system menus to its action.
#include "calendar/commands/dispatch.h"

#include <string>

#include "calendar/base/app_globals.h"
#include "calendar/base/calendar_state.h"
#include "calendar/base/siblings.h"
#include "calendar/commands/about_box.h"
#include "calendar/commands/help.h"
#include "calendar/commands/export_schedules.h"
#include "calendar/commands/import_schedules.h"
#include "calendar/commands/jump_dialog.h"
#include "calendar/commands/toggle_day_off.h"
#include "calendar/drawing/selection_repaint.h"
#include "calendar/list/list_window.h"
#include "commands/editor_file.h"
#include "engine/mirtcore.h"
#include "family/day_section.h"
#include "family/win32/enumerations.h"
#include "schedule/day_marks.h"
#include "schedule/file_names.h"

namespace mirt {

namespace {

// The dialog sets the date only on OK; the marks, the list window and the view are
// renewed whatever it returned.
void JumpToDate(HWND window, HWND statusBar) {
  const int oldWeekday = GetSelectedWeekday();
  RunJumpDialog(window);
  RefreshDayMarks(Globals().views, Calendar().grid);
  ShowListWindow(0);
  InvalidateSelectionChange(window, statusBar, 0, 0, GetSelectedWeekday(), oldWeekday);
  InvalidateWholeView(window, statusBar);
}

void OpenDayFileInEditor() {
  const PathSection& path = *Globals().views.path;
  DateRecord date;
  GetSelectedDate(&date);
  const std::string file =
      EditorFileName(path, path.editorFileChoice, date.year, date.month, date.day);
  if (file.empty()) return;
  const std::string editor(SlotText(path.editorProgram));
  OpenFileInEditor(editor.c_str(), file.c_str());
}

void StartCalendarCustomizer() {
  DateRecord date;
  GetSelectedDate(&date);
  PublishSelectedDate(*Globals().views.day, date);
  HANDLE process = StartCustomizer(0);
  // A failed start keeps the handle of a customiser that may still run, so that the close
  // still cancels it and waits; a new one replaces (and releases) the old handle.
  if (process == nullptr) return;
  HANDLE& kept = Calendar().customizerProcess;
  if (kept != nullptr) CloseHandle(kept);
  kept = process;
}

void CloseAll(HWND window) {
  EnumWindows(CloseFamilyProc, reinterpret_cast<LPARAM>(Globals().mainWindow));
  PostMessageW(window, WM_CLOSE, 0, 0);
}

// The commands both menus share.
bool RunDayCommand(HWND window, HWND statusBar, int command) {
  switch (command) {
    case IDM_JUMP: JumpToDate(window, statusBar); return true;
    case IDM_SCHEDULE: OpenScheduleEditor(1); return true;
    case IDM_BIRTHDAY: OpenBirthdayEditor(); return true;
    case IDM_DAY_OFF: ToggleDayOff(window, Calendar().grid.dayOffOverride); return true;
    case IDM_YEARLY: OpenScheduleEditor(2); return true;
    case IDM_MONTHLY: OpenScheduleEditor(3); return true;
    case IDM_MONTHLY_LATER: OpenScheduleEditor(5); return true;
    case IDM_MONTHLY_EARLIER: OpenScheduleEditor(6); return true;
    case IDM_WEEKLY: OpenScheduleEditor(4); return true;
    default: return false;
  }
}

}  // namespace

int DispatchPopupCommand(HWND window, HWND statusBar, int command) {
  if (RunDayCommand(window, statusBar, command)) return 1;
  // The system menu's submenu "ｶﾚﾝﾀﾞｰ起動" sends its items as WM_COMMAND on some systems
  // (as the data-edit submenu's items, which RunDayCommand has already handled).
  switch (command) {
    case IDM_PREV_MONTH_CALENDAR: StartCalendarForMonth(-1); return 1;
    case IDM_NEXT_MONTH_CALENDAR: StartCalendarForMonth(1); return 1;
    default: return 0;
  }
}

int DispatchSystemCommand(HWND window, HWND statusBar, unsigned command) {
  const int id = static_cast<int>(command & 0xFFFF);
  if (RunDayCommand(window, statusBar, id)) return 1;
  switch (id) {
    case IDM_PREV_MONTH_CALENDAR: StartCalendarForMonth(-1); return 1;
    case IDM_NEXT_MONTH_CALENDAR: StartCalendarForMonth(1); return 1;
    case IDM_EDIT_FILE: OpenDayFileInEditor(); return 1;
    case IDM_OPTIONS: StartCalendarCustomizer(); return 1;
    case IDM_IMPORT: ChooseAndImportSchedules(window); return 1;
    case IDM_EXPORT: RunExportCommand(window); return 1;
    case IDM_HELP: ShowHelpFinder(window); return 1;
    case IDM_ABOUT: RunAboutBox(window); return 1;
    case IDM_CLOSE_ALL: CloseAll(window); return 1;
    default: return 0;
  }
}

}  // namespace mirt
