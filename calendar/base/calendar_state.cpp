// The process's calendar-window state.
#include "calendar/base/calendar_state.h"

namespace mirt {

CalendarState& Calendar() {
  static CalendarState state;
  return state;
}

}  // namespace mirt
