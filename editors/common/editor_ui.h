// What both editor windows share: their font, the stored window geometry, the header
// above the edited day and stepping a day.
#ifndef MIRT_EDITORS_COMMON_EDITOR_UI_H
#define MIRT_EDITORS_COMMON_EDITOR_UI_H

#include <windows.h>

#include <string>

#include "family/sections_layout.h"

namespace mirt::editors {

// A Japanese face at the dialog size, so that Japanese text shows on any code page.
HFONT CreateEditorFont();
void SetControlFont(HWND control, HFONT font);
HWND CreateChild(HWND parent, const wchar_t* cls, const std::wstring& text, DWORD style,
                 int id, HFONT font, DWORD exStyle = 0);

void SetSjisText(HWND window, const std::string& sjis);
std::wstring WindowTextOf(HWND window);

// The window rectangle stored for engine window `index` in `ini`, kept on the screen:
// an absurd size shrinks to the work area, a place off the screen moves onto it.
RECT StoredPlacement(int index, const char* ini);
// Where the editor opens: its stored place when its settings file has one; otherwise, with
// a calendar running, beside the calendar (cascading from the family's editors already
// open); otherwise the stored default.
RECT EditorPlacement(int index, const char* ini);
// Stores the window's normal place and size for the next start.
void StorePlacement(HWND window, const char* ini);

// The kind's title (or the birthday title), then the day's holiday and rokuyou.
std::string DayHeaderText(const SharedViews& views, const DateRecord& date,
                          const std::string& title);

// The date moved by `days`, with weekday and days from today; false when it would leave
// the calendar's range.
bool StepDate(const SharedViews& views, DateRecord& date, int days);

// Tells every calendar and the list window that a file changed.
void BroadcastFileChange();

// The accelerators of both editors: Ctrl+S save (1), Esc close (2), Alt+Left and
// Alt+Right the previous and next day (3, 4).
HACCEL CreateEditorAccelerators();

enum EditorCommand { CMD_SAVE = 1, CMD_CLOSE = 2, CMD_PREVIOUS = 3, CMD_NEXT = 4 };

}  // namespace mirt::editors

#endif
