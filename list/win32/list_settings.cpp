// The list's settings file.
#include "list/win32/list_settings.h"

#include <cstring>

#include "calendar/base/app_globals.h"

namespace mirt {

std::string ListIniPath() {
  const char* slot = Globals().views.path->listIni;
  return std::string(slot, strnlen(slot, kPathSlot));
}

}  // namespace mirt
