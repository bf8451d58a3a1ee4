// Civil (proleptic Gregorian) dates as a day count, after Howard Hinnant's algorithms:
// the year is shifted to start in March so that the leap day ends it, then split into
// 400-year eras of 146097 days; every step is integer arithmetic, exact for any int year.
#ifndef MIRT_ENGINE_BASE_CIVIL_H
#define MIRT_ENGINE_BASE_CIVIL_H

#include <cstdint>

namespace mirt {

struct CivilDate {
  int year;
  int month;  // 1..12
  int day;    // 1..31
};

// Days since 1970-01-01 (negative before it).
constexpr std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;                                  // [0, 399]
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;  // [0, 365]
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;          // [0, 146096]
  return era * 146097 + doe - 719468;
}

constexpr CivilDate CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = yoe + era * 400;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return {static_cast<int>(y + (m <= 2)), m, d};
}

// 0 = Sunday; 1970-01-01 was a Thursday.
constexpr int WeekdayFromDays(std::int64_t z) {
  return static_cast<int>(z >= -4 ? (z + 4) % 7 : (z + 5) % 7 + 6);
}

constexpr bool IsLeapYear(std::int64_t y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }

constexpr int DaysInMonth(std::int64_t y, int m) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m < 1 || m > 12) return 0;
  return m == 2 && IsLeapYear(y) ? 29 : kDays[m - 1];
}

constexpr bool IsExistingDate(std::int64_t y, int m, int d) {
  return m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

// The calendar's range.
constexpr std::int64_t kFirstDay = DaysFromCivil(1582, 10, 15);
constexpr std::int64_t kLastDay = DaysFromCivil(9999, 12, 31);
constexpr bool IsInRange(std::int64_t z) { return z >= kFirstDay && z <= kLastDay; }

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(WeekdayFromDays(DaysFromCivil(1582, 10, 15)) == 5);  // a Friday
static_assert(CivilFromDays(DaysFromCivil(2000, 2, 29)).day == 29);

}  // namespace mirt

#endif
