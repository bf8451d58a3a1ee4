// Day lines of the schedule and birthday files: ':' and the number of the day block (day
// of the month, or weekday in the weekly file); in birthday files also the year of birth.
#ifndef MIRT_SCHEDULE_DAY_LINE_H
#define MIRT_SCHEDULE_DAY_LINE_H

#include <string_view>

namespace mirt {

struct DayLine {
  bool isDayLine = false;
  int number = 0;     // the digits right after ':'; 0 without digits, capped at INT_MAX
  int birthYear = 0;  // digits from column 4 when column 3 is a space; 0 = unknown
};

DayLine ReadDayLine(std::string_view line);

}  // namespace mirt

#endif
