// The national holidays of the law as it stands today (as amended in 2018), for the years
// after the holiday table: the dated days, the Monday holidays and the equinox days.
#ifndef MIRT_HOLIDAYS_CURRENT_LAW_H
#define MIRT_HOLIDAYS_CURRENT_LAW_H

namespace mirt {

// Holiday kind (HOLIDAY_FIXED, HOLIDAY_VERNAL, HOLIDAY_AUTUMNAL or HOLIDAY_NONE) of a
// date under today's law, with the names Holiday.Dat uses; nameOut (24 bytes, may be
// null) receives the name, or "". 振替休日 and 国民の休日 follow from these days by the
// lookup's rules (holiday_law.h), as they do from the table's.
int CurrentLawHoliday(int year, int month, int day, char* nameOut);

}  // namespace mirt

#endif
