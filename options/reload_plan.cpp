// The messages a change of settings needs.
#include "options/reload_plan.h"

#include "options/option_table.h"

namespace mirt {

// Translates the effect bits of a change into the messages to send, without sending anything
// itself. Where a message has a direction, such as start or stop, the new section values decide
// it, so the sections must be stored first.
ReloadPlan PlanReload(unsigned effects, const StyleSection& style, const EnvSection& env) {
  ReloadPlan p;
  p.reloadFonts = (effects & EFFECT_CALENDAR_FONTS) != 0;
  p.reloadMenus = (effects & EFFECT_CALENDAR_MENUS) != 0;
  p.reload = p.reloadFonts || p.reloadMenus || (effects & EFFECT_CALENDAR_TEXTS) != 0;
  // A reload repaints the whole window anyway.
  p.repaint = !p.reload && (effects & EFFECT_CALENDAR_REPAINT) != 0;
  p.relayout = (effects & EFFECT_CALENDAR_LAYOUT) != 0;
  p.newStatusBar = (effects & EFFECT_STATUS_BAR) != 0;
  // Without its bit the field stays None, which is different from Stop: a running watch is left
  // alone.
  if (effects & EFFECT_DATE_WATCH)
    p.dateWatch = env.cdt != 0 ? DateWatchChange::Start : DateWatchChange::Stop;
  if (effects & EFFECT_CALENDAR_TOPMOST)
    p.calendarTopmost = style.top != 0 ? TopmostChange::On : TopmostChange::Off;
  p.listRefresh = (effects & EFFECT_LIST_REFRESH) != 0;
  if (effects & EFFECT_LIST_TOPMOST)
    p.listTopmost = style.listTopmost != 0 ? TopmostChange::On : TopmostChange::Off;
  p.nextStart = (effects & EFFECT_NEXT_START) != 0;
  return p;
}

}  // namespace mirt
