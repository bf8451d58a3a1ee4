// The birthday editor's window (class "Dovn"): the header, the list of the day's persons
// (a report list view, id 100, columns name and year of birth), the name (101) and year
// (102) fields with add (103), change (104) and delete (105), and the frame's buttons.
#ifndef MIRT_EDITORS_BIRTHDAY_EDITOR_BIRTHDAY_WINDOW_H
#define MIRT_EDITORS_BIRTHDAY_EDITOR_BIRTHDAY_WINDOW_H

#include <windows.h>

#include "editors/common/editor_sections.h"

namespace mirt::editors {

enum BirthdayControl {
  kPersonsId = 100,
  kNameId = 101,
  kYearId = 102,
  kAddId = 103,
  kChangeId = 104,
  kDeleteId = 105
};

// The window's own keys (Enter in the name or year adds or changes), for the editor's loop.
bool BirthdayEditorKey(const MSG& msg);

// `person`: the person (0-based) to choose at the start, or -1 for the first.
HWND CreateBirthdayWindow(HINSTANCE instance, const EditorSections& sections,
                          const DateRecord& date, int person, int showCommand);

}  // namespace mirt::editors

#endif
