// The colour scheme of the calendar read from its settings file at the first calendar's
// start.
#include "calendar/base/scheme_load.h"

#include "calendar/base/app_globals.h"
#include "engine/base/profile.h"
#include "view/color_scheme.h"

namespace mirt {

void LoadCalendarColorScheme() {
  LoadColorScheme(Globals().views, SystemProfileStore(), Globals().views.path->calendarIni,
                  COLOR_GROUP_CALENDAR);
}

}  // namespace mirt
