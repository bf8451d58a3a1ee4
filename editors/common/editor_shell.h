// The process side both editors share: the window class, the top-level window at its
// stored place, the message loop with the editors' keys, and the guard that keeps the
// user's questions from overlapping.
#ifndef MIRT_EDITORS_COMMON_EDITOR_SHELL_H
#define MIRT_EDITORS_COMMON_EDITOR_SHELL_H

#include <windows.h>

#include <string>

#include "editors/common/editor_sections.h"

namespace mirt::editors {

// Registers the class and opens its window titled `title` (Shift-JIS) at the place stored
// for engine window `geometryIndex` in `ini`; null on failure.
HWND OpenEditorWindow(HINSTANCE instance, const wchar_t* className, WNDPROC procedure,
                      const std::string& title, int geometryIndex, const char* ini,
                      int showCommand);

// A key the editor itself handles before the dialog navigation sees it; true when taken.
using EditorKeyFilter = bool (*)(const MSG& msg);

// Runs an editor process: the sections (or a message and exit code 1 when they cannot be
// had), the window `open` makes, then the messages until it closes; the exit code. The
// window is driven as a dialog: Tab and Shift+Tab, the buttons' mnemonics, Esc.
int RunEditor(HWND (*open)(const EditorSections&, int), int showCommand,
              EditorKeyFilter filter = nullptr);

// A step of the user's that may ask questions, run only when no other is asking.
class QuestionGuard {
 public:
  template <typename F>
  void Run(F step) {
    if (asking_) return;
    asking_ = true;
    step();
    asking_ = false;
  }

 private:
  bool asking_ = false;
};

// The date moved by a day for the "<" and ">" buttons, or false after telling the user
// that it would leave the calendar's range.
bool StepEditorDate(HWND window, const EditorSections& sections, DateRecord& date, int days);

}  // namespace mirt::editors

#endif
