// Pelk.EXE: the schedule editor. "Pelk.EXE KIND" edits the day block of the kind (1 one-off,
// 2 yearly, 3 monthly, 4 weekly, 5 and 6 monthly moved later and earlier) for the date the
// calendar published, or for today when no calendar runs; "KIND YYYY/MM/DD ENTRY" opens
// on that date with the caret on that entry line (from the list window).
#include <windows.h>

#include "editors/common/editor_shell.h"
#include "editors/schedule_editor/schedule_window.h"
#include "schedule/editor_target.h"

namespace {

int g_kind = mirt::kFirstEditorKind;
mirt::EditorStart g_start;

HWND Open(const mirt::editors::EditorSections& sections, int showCommand) {
  return mirt::editors::CreateScheduleWindow(GetModuleHandleW(nullptr), sections, g_kind,
                                             sections.StartDate(g_start), g_start.entry,
                                             showCommand);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int showCommand) {
  g_kind = mirt::ParseEditorKind(commandLine != nullptr ? commandLine : "");
  g_start = mirt::ParseEditorStart(commandLine != nullptr ? commandLine : "", true);
  return mirt::editors::RunEditor(Open, showCommand, mirt::editors::ScheduleEditorKey);
}
