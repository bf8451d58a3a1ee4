// Finding the calendars of an account from the address a user gives: a calendar
// collection itself, the server's root or its /.well-known/caldav, a principal, or a
// calendar home; from a principal by calendar-home-set, and the home's calendar
// collections (those that hold events) with their display names.
#ifndef MIRT_SYNC_DISCOVERY_H
#define MIRT_SYNC_DISCOVERY_H

#include <string>
#include <vector>

#include "sync/dav_client.h"

namespace mirt::sync {

struct CalendarCollection {
  Url url;
  std::string displayName;  // UTF-8, "" when the server gives none
};

// False with a problem when the server could not be asked or names no calendar.
bool DiscoverCalendars(DavClient& client, const Url& start, std::vector<CalendarCollection>& found,
                       std::string& problem);

}  // namespace mirt::sync

#endif
