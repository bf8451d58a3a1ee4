// The texts the calendar shows outside the grid cells: month caption, weekday labels,
// status text and the two window titles, built from the engine's date formats.
#ifndef MIRT_CALENDAR_BASE_WINDOW_TEXTS_H
#define MIRT_CALENDAR_BASE_WINDOW_TEXTS_H

#include <windows.h>

namespace mirt {

// Shift-JIS, NUL-terminated, cut to their buffers.
struct WindowTexts {
  char caption[32] = {};
  int captionLength = 0;
  char weekdayLabels[7][16] = {};  // Sunday first
  char status[64] = {};
  char title[64] = {};
  char minimizedTitle[160] = {};
};

WindowTexts& Texts();

void BuildWeekdayLabels();
// Returns whether the caption changed.
bool BuildMonthCaptionText();
void BuildStatusText();
void BuildTitles();
void ApplyWindowTitle(HWND window);
// Status text into part 0 of the calendar's status bar, through the wide API.
void SetStatusBarText();
// Status text rebuilt and shown; the title set again only when one of the two changed.
void UpdateStatusAndTitle(HWND window);
// After a change of the selected date: the caption rebuilt, and with statusAndTitle the
// status text and title renewed. Returns whether the caption changed.
bool RenewDateTexts(HWND window, bool statusAndTitle);

}  // namespace mirt

#endif
