// Where the list window keeps its settings: the list's settings file of the Path section.
#ifndef MIRT_CALENDAR_LIST_LIST_SETTINGS_H
#define MIRT_CALENDAR_LIST_LIST_SETTINGS_H

#include <string>

namespace mirt {

// listIni of the Path section, NUL-terminated within its slot.
std::string ListIniPath();

}  // namespace mirt

#endif
