// Engine-internal conversions between dates as the API passes them (possibly out of
// range or with a month outside 1..12) and day counts.
#ifndef MIRT_ENGINE_DATE_SERIAL_H
#define MIRT_ENGINE_DATE_SERIAL_H

#include <cstdint>

#include "engine/base/civil.h"
#include "engine/mirtcore.h"

namespace mirt {

// Day count of (year, month, day) for any integers: months outside 1..12 carry into the
// year and days outside the month run on, so every input has a defined result.
inline std::int64_t SerialOf(std::int64_t year, std::int64_t month, std::int64_t day) {
  std::int64_t m0 = month - 1;
  std::int64_t carry = m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
  m0 -= carry * 12;
  return DaysFromCivil(year + carry, static_cast<int>(m0 + 1), 1) + day - 1;
}

inline std::int64_t SerialOf(const DateRecord& r) { return SerialOf(r.year, r.month, r.day); }

// Fills day, month, year and weekday; leaves words 4 and 5 alone.
inline void FillCivil(DateRecord& r, std::int64_t serial) {
  CivilDate c = CivilFromDays(serial);
  r.day = c.day;
  r.month = c.month;
  r.year = c.year;
  r.weekday = WeekdayFromDays(serial);
}

inline std::int32_t ClampToInt32(std::int64_t v) {
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<std::int32_t>(v);
}

}  // namespace mirt

#endif
