// The list's settings file.
#include "list/win32/list_settings.h"

#include <cstring>

#include "app/win32/app_globals.h"

namespace mirt {

std::string ListIniPath() {
  const char* slot = Globals().pathView->listIni;
  return std::string(slot, strnlen(slot, kPathSlot));
}

}  // namespace mirt
