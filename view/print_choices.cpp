// The print choices read from and written to the [print] section of the settings file.
#include "view/print_choices.h"

#include <algorithm>
#include <cstdio>

namespace mirt {
namespace {

// Keeps the print choices as short decimal strings in one profile section and works out which
// month each printed page shows. Reading and writing walk the same switch table, which ties a key
// to its bool member, so a further switch needs only a member and a table entry. The page
// functions use the choices alone and touch no file.
constexpr char kSection[] = "print";

// The fallback is passed as text because the profile takes its default in that form; a missing key
// then goes through the same parsing as a stored one.
int ReadNumber(const ProfileStore& p, const char* file, const char* key, int fallback) {
  char text[8] = {};
  char def[8];
  std::snprintf(def, sizeof def, "%d", fallback);
  p.ReadString(file, kSection, key, def, text, sizeof text);
  return ParseDecimal(text);
}

struct Switch {
  const char* key;
  bool PrintChoices::*field;
};

constexpr Switch kSwitches[] = {
    {"rokuyou", &PrintChoices::rokuyou},     {"lunar", &PrintChoices::lunar},
    {"koyomi", &PrintChoices::koyomi},       {"holidays", &PrintChoices::holidays},
    {"daysoff", &PrintChoices::daysOff},     {"schedules", &PrintChoices::schedules},
    {"birthdays", &PrintChoices::birthdays}, {"color", &PrintChoices::color},
};

}  // namespace

PrintChoices ReadPrintChoices(const ProfileStore& profile, const char* iniPath) {
  PrintChoices c;
  const int range = ReadNumber(profile, iniPath, "range", 0);
  // Any number other than 1 or 2 becomes Month, so the enum holds only declared values.
  c.range = range == 1 ? PrintRange::Months : range == 2 ? PrintRange::Year : PrintRange::Month;
  // A stored 0 becomes 1 and 20 becomes 12.
  c.months = std::clamp(ReadNumber(profile, iniPath, "months", c.months), 1, kMaxPrintMonths);
  for (const Switch& s : kSwitches)
    c.*s.field = ReadNumber(profile, iniPath, s.key, c.*s.field ? 1 : 0) != 0;
  return c;
}

bool WritePrintChoices(ProfileStore& profile, const char* iniPath, const PrintChoices& choices) {
  char text[8];
  std::snprintf(text, sizeof text, "%d", static_cast<int>(choices.range));
  bool written = profile.WriteString(iniPath, kSection, "range", text);
  // Clamped again, since the caller may have filled the choices without reading them from a file.
  std::snprintf(text, sizeof text, "%d", std::clamp(choices.months, 1, kMaxPrintMonths));
  // The call stands before "&& written" so that an earlier failure does not skip the remaining
  // writes.
  written = profile.WriteString(iniPath, kSection, "months", text) && written;
  for (const Switch& s : kSwitches)
    written =
        profile.WriteString(iniPath, kSection, s.key, choices.*s.field ? "1" : "0") && written;
  return written;
}

int PrintPageCount(const PrintChoices& choices) {
  if (choices.range == PrintRange::Months) return std::clamp(choices.months, 1, kMaxPrintMonths);
  return 1;
}

void PrintPageMonth(const PrintChoices& choices, int shownYear, int shownMonth, int page, int* year,
                    int* month) {
  if (choices.range == PrintRange::Year) {
    *year = shownYear;
    *month = 1;
    return;
  }
  // Counting months from year 0 carries over the year end: November 2024 with page 2 gives 24288 +
  // 10 + 2 = 24300, which is January 2025. A negative page counts as 0.
  const int index = shownYear * 12 + (shownMonth - 1) + std::max(page, 0);
  *year = index / 12;
  *month = index % 12 + 1;
}

}  // namespace mirt
