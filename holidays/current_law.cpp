// Today's holiday law: the dated holidays, the Monday holidays (the n-th Monday of their
// month) and the equinox days the engine computes.
#include "holidays/current_law.h"

#include "engine/base/sjis_literal.h"
#include "engine/base/sjis_text.h"
#include "engine/mirtcore.h"
#include "holidays/holiday_kind.h"

namespace mirt {

namespace {

// Classifies one date by rules instead of a table of years. CurrentLawHoliday rejects impossible
// dates, then tries the computed equinox days, the dated days and last the Monday holidays; the
// first match returns through Report, which also copies the name.
constexpr int kNameSize = 24;

struct DatedHoliday {
  int month, day;
  const char* name;
};

// Named constants, because the tables below keep only pointers to these names.
constexpr auto kGanjitsu = Sjis(u8"元日");
constexpr auto kKenkoku = Sjis(u8"建国記念の日");
constexpr auto kTennoTanjobi = Sjis(u8"天皇誕生日");
constexpr auto kShowa = Sjis(u8"昭和の日");
constexpr auto kKenpo = Sjis(u8"憲法記念日");
constexpr auto kMidori = Sjis(u8"みどりの日");
constexpr auto kKodomo = Sjis(u8"こどもの日");
constexpr auto kYama = Sjis(u8"山の日");
constexpr auto kBunka = Sjis(u8"文化の日");
constexpr auto kKinro = Sjis(u8"勤労感謝の日");
constexpr auto kSeijin = Sjis(u8"成人の日");
constexpr auto kUmi = Sjis(u8"海の日");
constexpr auto kKeiro = Sjis(u8"敬老の日");
constexpr auto kSports = Sjis(u8"スポーツの日");
constexpr auto kShunbun = Sjis(u8"春分の日");
constexpr auto kShubun = Sjis(u8"秋分の日");

const DatedHoliday kDated[] = {
    {1, 1, kGanjitsu},  {2, 11, kKenkoku}, {2, 23, kTennoTanjobi}, {4, 29, kShowa},
    {5, 3, kKenpo},     {5, 4, kMidori},   {5, 5, kKodomo},        {8, 11, kYama},
    {11, 3, kBunka},    {11, 23, kKinro},
};

// The Monday holidays: the n-th Monday of a month.
struct MondayHoliday {
  int month, nth;
  const char* name;
};

const MondayHoliday kMondays[] = {
    {1, 2, kSeijin}, {7, 3, kUmi}, {9, 3, kKeiro}, {10, 2, kSports}};

int Report(int kind, const char* name, char* nameOut) {
  if (nameOut != nullptr) CopyCut(nameOut, kNameSize, name);
  return kind;
}

}  // namespace

int CurrentLawHoliday(int year, int month, int day, char* nameOut) {
  // Cleared first, so each return of HOLIDAY_NONE leaves an empty name.
  if (nameOut != nullptr) nameOut[0] = '\0';
  // The month is tested before GetDaysInMonth uses it. 29 February 2027 ends here.
  if (month < 1 || month > 12 || day < 1 || day > GetDaysInMonth(month, year)) return HOLIDAY_NONE;

  if (month == 3 && day == GetVernalEquinoxDay(year)) return Report(HOLIDAY_VERNAL, kShunbun, nameOut);
  if (month == 9 && day == GetAutumnalEquinoxDay(year))
    return Report(HOLIDAY_AUTUMNAL, kShubun, nameOut);
  for (const DatedHoliday& h : kDated) {
    if (h.month == month && h.day == day) return Report(HOLIDAY_FIXED, h.name, nameOut);
  }
  if (WeekdayOf(year, month, day) == 1) {
    // Days 1 to 7 give 1, days 8 to 14 give 2. Monday 12 January 2026 gives 11 / 7 + 1 = 2 and
    // matches {1, 2, kSeijin}.
    const int nth = (day - 1) / 7 + 1;
    for (const MondayHoliday& h : kMondays) {
      if (h.month == month && h.nth == nth) return Report(HOLIDAY_FIXED, h.name, nameOut);
    }
  }
  return HOLIDAY_NONE;
}

}  // namespace mirt
