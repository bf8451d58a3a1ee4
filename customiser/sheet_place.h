// Where the customiser's sheet opens: where the user left it (section [pos] of its own
// MirtCust.ini beside the calendar's settings file, which the sheet edits byte for byte
// and so leaves alone), otherwise beside the calendar; always on the work area.
#ifndef MIRT_CUSTOMISER_SHEET_PLACE_H
#define MIRT_CUSTOMISER_SHEET_PLACE_H

#include <windows.h>

#include <string>

namespace mirt {

// The customiser's own settings file, in the folder of the calendar's.
std::string SheetIni(const std::string& calendarIni);

void PlaceSheet(HWND sheet, const std::string& ini);
// Keeps the sheet's place for the next start.
void StoreSheetPlace(HWND sheet, const std::string& ini);

}  // namespace mirt

#endif
