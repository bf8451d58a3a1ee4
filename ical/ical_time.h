// iCalendar DATE, DATE-TIME, UTC-OFFSET and DURATION values. Times are seconds from
// 1970-01-01 00:00 of the clock they are read on (wall time of a zone, or UTC).
#ifndef MIRT_ICAL_ICAL_TIME_H
#define MIRT_ICAL_ICAL_TIME_H

#include <cstdint>
#include <string>
#include <string_view>

#include "ical/content_line.h"

namespace mirt::ical {

constexpr std::int64_t kDaySeconds = 86400;

struct TimeValue {
  bool isDate = false;  // a DATE: `seconds` is the day's midnight
  bool utc = false;     // a DATE-TIME ending in 'Z'
  std::string zone;     // the TZID parameter, "" for floating or UTC
  std::int64_t seconds = 0;

  std::int64_t Day() const;  // the day count of `seconds`
};

// "YYYYMMDD" or "YYYYMMDDTHHMMSS[Z]" with the zone of the property's TZID (dateOnly: a
// date alone). A property under VALUE=DATE reads as the date of what it holds. False for
// anything else or a date that does not exist.
bool ParseTimeText(std::string_view text, bool dateOnly, TimeValue& out);
bool ParseTimeProperty(const Property& p, TimeValue& out);

// "+HHMM" or "+HHMMSS" (or "-"), in seconds.
bool ParseUtcOffset(std::string_view text, int& seconds);

// "[+|-]P[nW][nD][T[nH][nM][nS]]" in seconds.
bool ParseDuration(std::string_view text, std::int64_t& seconds);

}  // namespace mirt::ical

#endif
