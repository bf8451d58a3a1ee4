// What the running calendars and the list window are told after the settings changed.
#ifndef MIRT_OPTIONS_RELOAD_PLAN_H
#define MIRT_OPTIONS_RELOAD_PLAN_H

#include "family/sections_layout.h"

namespace mirt {

enum class DateWatchChange { None, Start, Stop };
enum class TopmostChange { None, On, Off };

struct ReloadPlan {
  bool reload = false;          // WM_CALENDAR_RELOAD to every calendar ...
  bool reloadFonts = false;     // ... with RELOAD_FONTS
  bool reloadMenus = false;     // ... with RELOAD_MENUS
  bool repaint = false;         // colours only: every calendar repaints
  bool relayout = false;        // band heights: every calendar runs its sizing rule again
  bool newStatusBar = false;    // WM_CALENDAR_NEW_STATUSBAR
  DateWatchChange dateWatch = DateWatchChange::None;
  TopmostChange calendarTopmost = TopmostChange::None;
  bool listRefresh = false;     // WM_LIST_REFRESH to the list window
  TopmostChange listTopmost = TopmostChange::None;
  bool nextStart = false;       // some change shows only in a calendar started anew
  bool operator==(const ReloadPlan&) const = default;
};

// From the effects of a change (OptionEffect bits) and the sections as they are after it.
ReloadPlan PlanReload(unsigned effects, const StyleSection& style, const EnvSection& env);

}  // namespace mirt

#endif
