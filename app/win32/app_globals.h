// The per-process record of a calendar: section handles and views, the instance, its
// windows and menus, the list thread and the mutex, and the client and cell sizes.
#ifndef MIRT_APP_WIN32_APP_GLOBALS_H
#define MIRT_APP_WIN32_APP_GLOBALS_H

#include <windows.h>

#include "app/sections_layout.h"

namespace mirt {

struct AppGlobals {
  HANDLE sectionHandle[kSectionCount] = {};
  // Views in this order; the Menu view comes before the Mirt and Ovl views.
  DaySection* dayView = nullptr;
  DatSection* datView = nullptr;
  PathSection* pathView = nullptr;
  ColorSection* colorView = nullptr;
  FontSection* fontView = nullptr;
  DateTpSection* dateTpView = nullptr;
  StyleSection* styleView = nullptr;
  EnvSection* envView = nullptr;
  MenuSection* menuView = nullptr;
  MirtSection* mirtView = nullptr;
  OvlSection* ovlView = nullptr;
  HINSTANCE instance = nullptr;
  HWND statusBar = nullptr;
  HMENU calendarMenu = nullptr;
  HANDLE listThread = nullptr;
  HANDLE mutex = nullptr;
  HMENU statusMenu = nullptr;
  HWND mainWindow = nullptr;
  int clientWidth = 0;
  int clientHeight = 0;
  int cellWidth = 0;
  int cellHeight = 0;

  SharedViews Views() const {
    return {dayView, datView, pathView, colorView, fontView, dateTpView,
            styleView, envView, mirtView, ovlView, menuView};
  }
};

// The process's record.
AppGlobals& Globals();

}  // namespace mirt

#endif
