// Time zones of an import: a VTIMEZONE's STANDARD and DAYLIGHT observances (DTSTART,
// RRULE, RDATE, TZOFFSETFROM, TZOFFSETTO) as a list of transitions, and the well-known IANA
// zones this program carries, each with its rules of today applied from 1970.
#ifndef MIRT_ICAL_TIME_ZONE_H
#define MIRT_ICAL_TIME_ZONE_H

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ical/component.h"
#include "ical/reason.h"

namespace mirt::ical {

class TimeZone {
 public:
  // A zone with one offset east of UTC, in seconds.
  static TimeZone Fixed(int offset);
  // The observances of a VTIMEZONE, with their transitions up to lastDay. False with a
  // problem when none can be read.
  static bool FromComponent(const Component& vtimezone, std::int64_t lastDay, TimeZone& out,
                            Reason& problem);
  // A zone this program knows by its IANA name, one of its other names (zone_names.h),
  // also at the end of a longer TZID such as "/mozilla.org/20070129_1/Europe/Berlin", or
  // the fixed offset its name spells; false for any other name.
  static bool Known(std::string_view name, std::int64_t lastDay, TimeZone& out);

  // Seconds east of UTC at a UTC moment, and for a wall time of the zone (a time in a
  // gap or an overlap takes the offset in force before the change).
  int OffsetAtUtc(std::int64_t utc) const;
  int OffsetAtWall(std::int64_t wall) const;
  std::int64_t WallToUtc(std::int64_t wall) const { return wall - OffsetAtWall(wall); }
  std::int64_t UtcToWall(std::int64_t utc) const { return utc + OffsetAtUtc(utc); }

 private:
  struct Transition {
    std::int64_t utc;   // the moment of the change
    std::int64_t wall;  // the same moment on the clock before it
    int offsetTo;
  };
  std::vector<Transition> transitions_;  // by time
  int initial_ = 0;                      // the offset before the first transition
};

// Japan Standard Time, in which every imported entry is placed.
constexpr int kJstOffset = 9 * 3600;

}  // namespace mirt::ical

#endif
