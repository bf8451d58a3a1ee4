// The one flag of the list window's lifetime, shared by the calendar and the list thread.
#include "calendar/list/list_lifetime.h"

#include <atomic>

namespace mirt {
namespace {

std::atomic<bool> listOpenOrStarting{false};

}  // namespace

bool ListWindowOpenOrStarting() { return listOpenOrStarting; }
void ListWindowStarting() { listOpenOrStarting = true; }
void ListWindowClosed() { listOpenOrStarting = false; }

}  // namespace mirt
