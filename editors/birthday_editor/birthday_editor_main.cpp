// Dovn.EXE: the birthday editor. It edits the persons whose birthday is the date the
// calendar published, or today when no calendar runs; "YYYY/MM/DD PERSON" opens on that
// date with that person (0-based) chosen (from the list window).
#include <windows.h>

#include "editors/birthday_editor/birthday_window.h"
#include "editors/common/editor_shell.h"

namespace {

mirt::EditorStart g_start;

HWND Open(const mirt::editors::EditorSections& sections, int showCommand) {
  return mirt::editors::CreateBirthdayWindow(GetModuleHandleW(nullptr), sections,
                                             sections.StartDate(g_start), g_start.entry,
                                             showCommand);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int showCommand) {
  g_start = mirt::ParseEditorStart(commandLine != nullptr ? commandLine : "", false);
  return mirt::editors::RunEditor(Open, showCommand, mirt::editors::BirthdayEditorKey);
}
