// The per-process record of a calendar: its hold on the family's sections (handles, views,
// mutex), the instance, its windows and menus, the list thread, the client and cell sizes.
#ifndef MIRT_CALENDAR_BASE_APP_GLOBALS_H
#define MIRT_CALENDAR_BASE_APP_GLOBALS_H

#include <windows.h>

#include "family/win32/section_set.h"

namespace mirt {

struct AppGlobals : SectionSet {
  HINSTANCE instance = nullptr;
  HWND statusBar = nullptr;
  HMENU calendarMenu = nullptr;
  HANDLE listThread = nullptr;
  HMENU statusMenu = nullptr;
  HWND mainWindow = nullptr;
  int clientWidth = 0;
  int clientHeight = 0;
  int cellWidth = 0;
  int cellHeight = 0;
};

// The process's record.
AppGlobals& Globals();

}  // namespace mirt

#endif
