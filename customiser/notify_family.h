// Telling the running calendars and the list window what to rebuild after a change.
#ifndef MIRT_CUSTOMISER_NOTIFY_FAMILY_H
#define MIRT_CUSTOMISER_NOTIFY_FAMILY_H

#include "options/reload_plan.h"

namespace mirt {

// Posts the plan's messages to every top-level window of class "Mirt" and "Quib", and
// moves them on top or off it.
void NotifyFamily(const ReloadPlan& plan);

}  // namespace mirt

#endif
