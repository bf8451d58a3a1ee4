// A word of work the calendar does beside the month (the sync with an online calendar),
// shown in the status bar after the selected date until it is replaced or taken away.
#ifndef MIRT_CALENDAR_BASE_STATUS_NOTE_H
#define MIRT_CALENDAR_BASE_STATUS_NOTE_H

#include <string>

namespace mirt {

// "" for none; the status bar shows it from its next text (SetStatusBarText).
void SetStatusNote(std::wstring note);
const std::wstring& StatusNote();
// The status text with the note after it.
std::wstring StatusBarText(const char* statusSjis);

}  // namespace mirt

#endif
