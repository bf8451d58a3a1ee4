// The process's calendar-window state.
#include "app/window/calendar_state.h"

namespace mirt {

CalendarState& Calendar() {
  static CalendarState state;
  return state;
}

}  // namespace mirt
