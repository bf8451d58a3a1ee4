// Dovn.EXE: the birthday editor. It takes no arguments and edits the persons whose birthday
// is the date the calendar published, or today when no calendar runs.
#include <windows.h>

#include "editors/birthday_editor/birthday_window.h"
#include "editors/common/editor_shell.h"

namespace {

HWND Open(const mirt::editors::EditorSections& sections, int showCommand) {
  return mirt::editors::CreateBirthdayWindow(GetModuleHandleW(nullptr), sections,
                                             sections.StartDate(), showCommand);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int showCommand) {
  return mirt::editors::RunEditor(L"Dovn", Open, showCommand,
                                  mirt::editors::BirthdayEditorKey);
}
