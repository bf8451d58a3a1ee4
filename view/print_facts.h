// What a printed day shows besides its number, as the user chose: the holiday's name, the
// rokuyou, the lunar date, the solar term and 雑節, whether it is a day off by the user's
// own marks, and the lines of its schedules and birthdays as the list shows them.
// Shift-JIS.
#ifndef MIRT_VIEW_PRINT_FACTS_H
#define MIRT_VIEW_PRINT_FACTS_H

#include <string>
#include <vector>

#include "family/sections_layout.h"
#include "view/print_choices.h"

namespace mirt {

struct PrintDayFacts {
  std::string holiday;
  std::string rokuyou;
  std::string lunar;   // "旧3月27日", "旧閏6月1日"; Western "L3/27"
  std::string koyomi;  // the term and the 雑節, joined by "・"
  bool dayOff = false;
  std::vector<std::string> entries;  // schedules, then birthdays, in the list's order
};

// A fact the choices leave out stays empty. `dayOff` is the override of the day-off file:
// the caller's grid holds it.
PrintDayFacts GatherPrintDay(const SharedViews& views, const PrintChoices& choices, int year,
                             int month, int day);

// The facts of every day of a month (index 1 to the month's last day; 0 unused), its
// entries read in one pass over the month's files.
std::vector<PrintDayFacts> GatherPrintMonth(const SharedViews& views, const PrintChoices& choices,
                                            int year, int month);

// "他N件" ("N more"): the line that stands for the entries that did not fit.
std::string MoreEntriesLine(int count, int localeFlag);

}  // namespace mirt

#endif
