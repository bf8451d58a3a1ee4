// The process's one list window state.
#include "calendar/list/list_state.h"

namespace mirt {

ListWindowState& ListState() {
  static ListWindowState state;
  return state;
}

}  // namespace mirt
