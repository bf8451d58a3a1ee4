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
#include "calendar/commands/date_refresh.h"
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
  RefreshWholeMonth(window, GetSelectedWeekday(), oldWeekday, ListFollow::kBeforeRepaint);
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
  KeepCustomiser(Calendar().customizerProcess,
                 StartCustomiser(*Globals().views.path, CustomiserPage::Calendar,
                                 Globals().mainWindow, Globals().views.mirt->localeFlag));
}

void CloseAll(HWND window) {
  EnumWindows(CloseFamilyProc, reinterpret_cast<LPARAM>(Globals().mainWindow));
  PostMessageW(window, WM_CLOSE, 0, 0);
}

// The commands both menus share.
bool RunDayCommand(HWND window, int command) {
  switch (command) {
    case IDM_JUMP: JumpToDate(window); return true;
    case IDM_SCHEDULE: OpenScheduleEditor(SCHEDULE_ONE_OFF); return true;
    case IDM_BIRTHDAY: OpenBirthdayEditor(); return true;
    case IDM_DAY_OFF: ToggleDayOff(window, Calendar().grid.dayOffOverride); return true;
    case IDM_YEARLY: OpenScheduleEditor(SCHEDULE_YEARLY); return true;
    case IDM_MONTHLY: OpenScheduleEditor(SCHEDULE_MONTHLY); return true;
    case IDM_MONTHLY_LATER: OpenScheduleEditor(SCHEDULE_MONTHLY_LATER); return true;
    case IDM_MONTHLY_EARLIER: OpenScheduleEditor(SCHEDULE_MONTHLY_EARLIER); return true;
    case IDM_WEEKLY: OpenScheduleEditor(SCHEDULE_WEEKLY); return true;
    default: return false;
  }
}

}  // namespace

bool DispatchPopupCommand(HWND window, int command) {
  if (RunDayCommand(window, command)) return true;
  // The system menu's submenu "ｶﾚﾝﾀﾞｰ起動" sends its items as WM_COMMAND on some systems
  // (as the data-edit submenu's items, which RunDayCommand has already handled).
  switch (command) {
    case IDM_PREV_MONTH_CALENDAR: StartCalendarForMonth(-1); return true;
    case IDM_NEXT_MONTH_CALENDAR: StartCalendarForMonth(1); return true;
    case IDM_HELP_NOT_OPENED: TellHelpNotOpened(window); return true;
    default: return false;
  }
}

bool DispatchSystemCommand(HWND window, unsigned command) {
  const int id = static_cast<int>(command & 0xFFFF);
  if (RunDayCommand(window, id)) return true;
  switch (id) {
    case IDM_PREV_MONTH_CALENDAR: StartCalendarForMonth(-1); return true;
    case IDM_NEXT_MONTH_CALENDAR: StartCalendarForMonth(1); return true;
    case IDM_EDIT_FILE: OpenDayFileInEditor(); return true;
    case IDM_OPTIONS: StartCalendarCustomizer(); return true;
    case IDM_IMPORT: ChooseAndImportSchedules(window); return true;
    case IDM_EXPORT: RunExportCommand(window); return true;
    case IDM_HELP: ShowHelpFinder(window); return true;
    case IDM_ABOUT: RunAboutBox(window); return true;
    case IDM_CLOSE_ALL: CloseAll(window); return true;
    default: return false;
  }
}

}  // namespace mirt
