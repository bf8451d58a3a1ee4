// The names a TZID gives a carried zone by, beyond its own: the tz database's old names
// (its links), the "posix/" and "right/" trees, Windows' names, and, when none is known,
// the fixed offset a name spells ("Etc/GMT-9", "(UTC+07:00) Bangkok", "GMT+09:00").
#ifndef MIRT_ICAL_ZONE_NAMES_H
#define MIRT_ICAL_ZONE_NAMES_H

#include <string>
#include <string_view>
#include <vector>

namespace mirt::ical {

// The TZID without surrounding spaces and quotes.
std::string_view TrimmedZoneName(std::string_view tzid);

// Two TZIDs that name the same thing as readers take them: trimmed, without case.
bool SameZoneName(std::string_view a, std::string_view b);

// The names to look a TZID up by among the carried zones, best first: the name itself,
// without a "posix/" or "right/" tree, the zone an old or a Windows name stands for, then
// the same for each tail after a '/' ("/mozilla.org/20070129_1/Europe/Berlin").
std::vector<std::string> ZoneNameCandidates(std::string_view tzid);

// The fixed offset (seconds east of UTC) a name spells: "Etc/GMT+N" is N hours west
// (the tz database's inverted sign), a name starting "(UTC+hh:mm)" or "GMT+hh:mm" that
// offset; false for any other name.
bool FixedOffsetOfName(std::string_view tzid, int& seconds);

}  // namespace mirt::ical

#endif
