// The iCalendar export of a range of days: holidays, rokuyou, lunar dates, the koyomi, days
// off, schedules and birthdays as all-day events, timed entries as timed events in Asia/Tokyo.
// Shared by `mirtcal ics` and the calendar.
#ifndef MIRT_ICAL_EXPORT_ICS_EXPORT_H
#define MIRT_ICAL_EXPORT_ICS_EXPORT_H

#include <cstdint>
#include <string>

#include "family/sections_layout.h"

namespace mirt::ical {

// What goes into the export; holidays unless left out, each other kind on request.
struct IcsRequest {
  bool holidays = true;
  bool rokuyou = false, lunar = false, koyomi = false, daysOff = false, schedules = false,
       birthdays = false;
};

// Appends the whole calendar of days first..last (day counts) to out, with `stamp` as every
// event's DTSTAMP; returns how many characters could not be converted (written as U+FFFD).
int BuildIcsExport(const mirt::SharedViews& views, const IcsRequest& request, std::int64_t first,
                   std::int64_t last, const std::string& stamp, std::string& out);

// The export written to target through a new file that then replaces it: 0, or the system's
// error code (target then as it was). *replaced, when given, gets the count of U+FFFD.
unsigned long WriteIcsExportFile(const std::string& target, const mirt::SharedViews& views,
                                 const IcsRequest& request, std::int64_t first, std::int64_t last,
                                 int* replaced);

}  // namespace mirt::ical

#endif
