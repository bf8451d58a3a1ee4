// The koyomi's days as iCalendar events for `mirtcal ics --koyomi`: a day's 二十四節気, its
// 雑節 and the moon's phase, each an all-day event that leaves the day free.
#ifndef MIRT_ICAL_EXPORT_KOYOMI_EVENTS_H
#define MIRT_ICAL_EXPORT_KOYOMI_EVENTS_H

#include <cstdint>

#include "ical/export/ics_writer.h"

namespace mirt::ical {

// Writes the day's events (none on a day without such facts). UIDs are "term-", "zassetsu-"
// and "moon-" with the date, so a later export updates an earlier import.
void WriteKoyomiEvents(IcsWriter& writer, std::int64_t dayCount, int year, int month, int day);

}  // namespace mirt::ical

#endif
