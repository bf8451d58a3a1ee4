// Whether this process has a list window open or on its way: one list window per process,
// also when two open requests come before the first window exists.
#ifndef MIRT_CALENDAR_LIST_LIST_LIFETIME_H
#define MIRT_CALENDAR_LIST_LIST_LIFETIME_H

namespace mirt {

// Set by the calendar thread when it starts the list thread, cleared by the list thread
// when its window is destroyed or could not be made.
bool ListWindowOpenOrStarting();
void ListWindowStarting();
void ListWindowClosed();

}  // namespace mirt

#endif
