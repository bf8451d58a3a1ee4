// The calendar's sync settings, as Mirt.ini's [sync] section holds them.
#ifndef MIRT_CALENDAR_SYNC_SYNC_SETTINGS_H
#define MIRT_CALENDAR_SYNC_SYNC_SETTINGS_H

#include <string>

namespace mirt {

struct SyncSettings {
  std::string url;       // UTF-8; "" when the calendar does not sync
  std::string user;      // UTF-8
  std::string calendar;  // the chosen collection's address; "" for the server's only one
  int interval = 15;     // minutes between syncs; 0: at start and on command only
  bool birthdays = false;
  bool operator==(const SyncSettings&) const = default;
  bool On() const { return !url.empty(); }
};

// Reads the rows of the [sync] section from `calendarIni` (a path in the ANSI code page).
SyncSettings ReadSyncSettings(const char* calendarIni);

}  // namespace mirt

#endif
