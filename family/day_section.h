// Today and the published selected date in the Day section: today from the clock, its era
// year, and the selected date written for the list window and the sibling programs.
#ifndef MIRT_FAMILY_DAY_SECTION_H
#define MIRT_FAMILY_DAY_SECTION_H

#include "engine/base/local_clock.h"
#include "family/sections_layout.h"

namespace mirt {

void SetTodayFromClock(DaySection& day, const LocalDate& now);
void SetTodayFromClock(DaySection& day);
bool IsTodayCurrent(const DaySection& day, const LocalDate& now);
bool IsTodayCurrent(const DaySection& day);
// Year within the era of the stored today; *era receives the era index.
int GetTodayEraYear(const DaySection& day, int* era);
// Writes the record for the list window and the sibling programs, its word 4 recomputed
// as days from the stored today.
void PublishSelectedDate(DaySection& day, const DateRecord& date);

}  // namespace mirt

#endif
