// Pelk.EXE: the schedule editor. "Pelk.EXE KIND" edits the day block of the kind (1 one-off,
// 2 yearly, 3 monthly, 4 weekly, 5 and 6 monthly moved later and earlier) for the date the
// calendar published, or for today when no calendar runs.
#include <windows.h>

#include "editors/common/editor_shell.h"
#include "editors/schedule_editor/schedule_window.h"
#include "schedule/editor_target.h"

namespace {

int g_kind = mirt::kFirstEditorKind;

HWND Open(const mirt::editors::EditorSections& sections, int showCommand) {
  return mirt::editors::CreateScheduleWindow(GetModuleHandleW(nullptr), sections, g_kind,
                                             sections.StartDate(), showCommand);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int showCommand) {
  g_kind = mirt::ParseEditorKind(commandLine != nullptr ? commandLine : "");
  return mirt::editors::RunEditor(L"Pelk", Open, showCommand,
                                  mirt::editors::ScheduleEditorKey);
}
