// The colour scheme of the calendar read from its settings file at the first calendar's
// start (until the colour scheme lands, the section keeps what it holds).
#include "app/window/scheme_load.h"

namespace mirt {

void LoadCalendarColorScheme() {}

}  // namespace mirt
