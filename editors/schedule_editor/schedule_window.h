// The schedule editor's window (class "Pelk"): the header, the multi-line edit control of
// the day's entries (id 100) and the frame's buttons.
#ifndef MIRT_EDITORS_SCHEDULE_EDITOR_SCHEDULE_WINDOW_H
#define MIRT_EDITORS_SCHEDULE_EDITOR_SCHEDULE_WINDOW_H

#include <windows.h>

#include "editors/common/editor_sections.h"

namespace mirt::editors {

constexpr int kEntriesId = 100;

// The window's own keys (Tab out of the text, Ctrl+Tab in it), for the editor's loop.
bool ScheduleEditorKey(const MSG& msg);

// Registers the class and opens the window on the date for the kind; null on failure.
// `entry`: the entry line (0-based) to put the caret on, or -1.
HWND CreateScheduleWindow(HINSTANCE instance, const EditorSections& sections, int kind,
                          const DateRecord& date, int entry, int showCommand);

}  // namespace mirt::editors

#endif
