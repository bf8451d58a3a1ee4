// The list's settings file.
#include "calendar/list/list_settings.h"

#include <cstring>

#include "calendar/base/app_globals.h"

namespace mirt {

std::string ListIniPath() {
  const char* slot = Globals().views.path->listIni;
  return std::string(slot, strnlen(slot, kPathSlot));
}

}  // namespace mirt
