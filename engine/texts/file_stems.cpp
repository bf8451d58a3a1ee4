// Stems of the schedule files: directory, separator and a name ending with "." to which
// the caller appends "cal". A name that does not fit is refused rather than cut.
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/base/paths.h"
#include "engine/mirtcore.h"
#include "engine/texts/text_out.h"

namespace {

// '1'..'9', then 'a', 'b', 'c' for October to December.
char MonthCharacter(int month) {
  return static_cast<char>(month <= 9 ? '0' + month : 'a' + month - 10);
}

bool ValidMonth(int month) { return month >= 1 && month <= 12; }

// The file's own name, or "" for a kind or date that names no file.
std::string StemName(int kind, int year, int month) {
  switch (kind) {
    case 1: {  // one-off: "sch" + four-digit year + month character
      if (!ValidMonth(month) || year < 0 || year > 9999) return "";
      char name[16];
      std::snprintf(name, sizeof name, "sch%04d%c.", year, MonthCharacter(month));
      return name;
    }
    case 2:  // yearly: one file per month, the same every year
      if (!ValidMonth(month)) return "";
      return std::string("schyear") + MonthCharacter(month) + ".";
    case 3: return "schedule.";
    case 4: return "schedulw.";
    case 5: return "schedulf.";
    case 6: return "schedull.";
    default: return "";
  }
}

}  // namespace

extern "C" int BuildScheduleFileStem(char* out, int size, const char* dir, int kind, int year,
                                     int month) {
  std::string name = StemName(kind, year, month);
  std::string path = mirt::JoinPath(dir != nullptr ? dir : "", name);
  bool fits = size > 0 && path.size() < static_cast<std::size_t>(size);
  return mirt::texts::WriteText(out, size, name.empty() || !fits ? "" : path);
}
