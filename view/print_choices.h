// What the user chose to print, kept in the calendar's settings file ([print] of Mirt.ini)
// and offered again next time: the months (this one, N from it, or the year), the facts
// each day shows, and colour or black and white.
#ifndef MIRT_VIEW_PRINT_CHOICES_H
#define MIRT_VIEW_PRINT_CHOICES_H

#include "engine/base/profile.h"

namespace mirt {

enum class PrintRange { Month = 0, Months = 1, Year = 2 };

struct PrintChoices {
  PrintRange range = PrintRange::Month;
  int months = 3;  // with PrintRange::Months, 1 to 12
  bool rokuyou = true;
  bool lunar = false;  // 旧暦
  bool koyomi = true;  // 節気・雑節
  bool holidays = true;
  bool daysOff = true;
  bool schedules = true;
  bool birthdays = true;
  bool color = true;
  bool operator==(const PrintChoices&) const = default;
};

inline constexpr int kMaxPrintMonths = 12;

// The kept choices of the file; a missing or unreadable value takes its default, a month
// count outside 1..12 the nearest end.
PrintChoices ReadPrintChoices(const ProfileStore& profile, const char* iniPath);
// Writes every choice; false when the file could not be written.
bool WritePrintChoices(ProfileStore& profile, const char* iniPath, const PrintChoices& choices);

// How many pages the choices print: one per month, one for the year.
int PrintPageCount(const PrintChoices& choices);
// The month of page `page` (0-based) from the displayed month: that month and the ones
// after it; the year page gives January of the displayed year.
void PrintPageMonth(const PrintChoices& choices, int shownYear, int shownMonth, int page, int* year,
                    int* month);

}  // namespace mirt

#endif
