// Every setting the customiser edits: the family's row of it, with the kind of control
// and check it takes and what a running calendar or list window must do to show a change.
#ifndef MIRT_OPTIONS_OPTION_TABLE_H
#define MIRT_OPTIONS_OPTION_TABLE_H

#include <functional>
#include <string>
#include <vector>

#include "family/sections_layout.h"
#include "family/setting_table.h"

namespace mirt {

enum class IniFileId { Calendar, List };

enum class OptionKind {
  Switch,    // 0 off, anything else on; written "0" or "1"
  Number,    // decimal within [min, max]
  Text,      // free text of at most max bytes
  Folder,    // an existing folder that fits its path slot
  FilePath,  // a file name that fits its path slot
  NewFile,   // a file the family writes: a file name that fits its slot, in a folder that
             // exists (a bare name lies in the program's folder); empty for none
  ColorRow,  // five COLORREF values, written as 8-digit decimals
  Face,      // an installed font face of at most max bytes
};

// What a change needs in the running programs.
enum OptionEffect : unsigned {
  EFFECT_CALENDAR_TEXTS = 1u << 0,    // WM_CALENDAR_RELOAD (texts, marks, repaint)
  EFFECT_CALENDAR_FONTS = 1u << 1,    // with RELOAD_FONTS
  EFFECT_CALENDAR_MENUS = 1u << 2,    // with RELOAD_MENUS
  EFFECT_CALENDAR_REPAINT = 1u << 3,  // colours: a repaint only
  EFFECT_CALENDAR_LAYOUT = 1u << 4,   // band heights: the sizing rule runs again
  EFFECT_STATUS_BAR = 1u << 5,        // WM_CALENDAR_NEW_STATUSBAR
  EFFECT_DATE_WATCH = 1u << 6,        // WM_CALENDAR_TIMER_START or _STOP
  EFFECT_CALENDAR_TOPMOST = 1u << 7,  // the calendars go on top or off it
  EFFECT_LIST_REFRESH = 1u << 8,      // WM_LIST_REFRESH
  EFFECT_LIST_TOPMOST = 1u << 9,      // the list window goes on top or off it
  EFFECT_NEXT_START = 1u << 10,       // only a calendar started anew shows it
};

struct OptionEntry {
  SettingId id{SettingName::StyleSiz};
  SettingGroup group = SettingGroup::Style;
  IniFileId file = IniFileId::Calendar;
  std::string section;
  std::string key;
  OptionKind kind = OptionKind::Number;
  int min = 0;
  int max = 0;  // Number: the largest value; Text, FilePath, Face: the most bytes
  unsigned effects = 0;
  // Kept in the ini file only, not in the shared sections: read from the file on load
  // (OptionSet::LoadIniOnly); read and store below do nothing.
  bool iniOnly = false;
  // The value as the sections hold it, as ini text; and storing ini text there.
  std::function<std::string(const SharedViews&)> read;
  std::function<void(const SharedViews&, const std::string&)> store;
};

// Page 0: the calendar's settings in Mirt.ini; page 1: the list window's in Quib.ini.
std::vector<OptionEntry> OptionTable(int page);

}  // namespace mirt

#endif
