// The colour scheme of the calendar read from its settings file at the first calendar's
// start.
#ifndef MIRT_CALENDAR_BASE_SCHEME_LOAD_H
#define MIRT_CALENDAR_BASE_SCHEME_LOAD_H

namespace mirt {

void LoadCalendarColorScheme();

}  // namespace mirt

#endif
