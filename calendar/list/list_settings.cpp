// The list's settings file.
#include "calendar/list/list_settings.h"

#include <cstring>

#include "calendar/base/app_globals.h"
#include "family/slot_text.h"

namespace mirt {

std::string ListIniPath() {
  return std::string(SlotText(Globals().views.path->listIni));
}

}  // namespace mirt
