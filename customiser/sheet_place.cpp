// Placing the customiser's sheet and keeping its place.
#include "customiser/sheet_place.h"

#include <cstdio>
#include <cstdlib>

#include "engine/base/profile.h"
#include "engine/base/sjis_text.h"
#include "family/win32/family_messages.h"
#include "family/window_beside.h"

namespace mirt {
namespace {

// Keeps the sheet's top left corner as two decimal numbers in an ini file and moves the sheet by
// them. SheetIni derives that file's path from the calendar's; PlaceSheet takes the stored corner,
// else a spot beside the calendar's window, else the sheet's present place, and StoreSheetPlace
// writes the corner back. The size is not stored: PlaceSheet works with the size the sheet has
// when it is called.
constexpr char kSection[] = "pos";

ScreenRect ScreenRectOf(const RECT& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
          static_cast<int>(r.bottom)};
}

// A stored number, or false when the key is missing or not a number.
bool ReadStored(const std::string& ini, const char* key, int& value) {
  char text[16] = "";
  SystemProfileStore().ReadString(ini.c_str(), kSection, key, "", text, sizeof text);
  char* end = nullptr;
  const long number = std::strtol(text, &end, 10);
  // The whole text must be a number: "-8" gives -8, while "12a" or an empty value gives false and
  // leaves `value` as it was.
  if (text[0] == '\0' || end == text || *end != '\0') return false;
  value = static_cast<int>(number);
  return true;
}

}  // namespace

std::string SheetIni(const std::string& calendarIni) {
  // Shift-JIS: a trail byte may be 0x5C, so the separator is found character by character.
  std::size_t folderEnd = 0;
  for (std::size_t i = 0; i < calendarIni.size(); ++i) {
    const auto c = static_cast<unsigned char>(calendarIni[i]);
    if (IsSjisLeadByte(c)) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/') folderEnd = i + 1;
  }
  // For C:\cal\a.ini the last separator is at index 6, so 7 bytes are kept and the result is
  // C:\cal\MirtCust.ini; without a separator the bare file name remains.
  return calendarIni.substr(0, folderEnd) + "MirtCust.ini";
}

void PlaceSheet(HWND sheet, const std::string& ini) {
  RECT own{}, work{};
  GetWindowRect(sheet, &own);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  const int width = own.right - own.left, height = own.bottom - own.top;
  int left = 0, top = 0;
  ScreenRect place{};
  // Both keys are needed: a left without a top counts as no stored place.
  if (ReadStored(ini, "left", left) && ReadStored(ini, "top", top)) {
    place = KeepOnWorkArea({left, top, left + width, top + height}, ScreenRectOf(work));
  } else if (HWND calendar = FindWindowA(kCalendarClass, nullptr);
             calendar != nullptr && !IsIconic(calendar)) {
    RECT beside{};
    GetWindowRect(calendar, &beside);
    place = PlaceBeside(ScreenRectOf(beside), width, height, ScreenRectOf(work), 0, 0);
  } else {
    place = KeepOnWorkArea(ScreenRectOf(own), ScreenRectOf(work));
  }
  SetWindowPos(sheet, nullptr, place.left, place.top, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void StoreSheetPlace(HWND sheet, const std::string& ini) {
  RECT r{};
  // A minimised window's rectangle is a parking spot off the screen, so the place stored before is
  // kept instead.
  if (!IsWindow(sheet) || IsIconic(sheet) || !GetWindowRect(sheet, &r)) return;
  char text[16];
  std::snprintf(text, sizeof text, "%ld", r.left);
  SystemProfileStore().WriteString(ini.c_str(), kSection, "left", text);
  std::snprintf(text, sizeof text, "%ld", r.top);
  SystemProfileStore().WriteString(ini.c_str(), kSection, "top", text);
}

}  // namespace mirt
