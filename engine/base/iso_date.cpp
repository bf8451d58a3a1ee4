// Reading "YYYY-MM-DD" strictly: no signs, blanks or other lengths.
#include "engine/base/iso_date.h"

#include "engine/base/civil.h"

namespace mirt {

namespace {

// Checks the shape, then that the date exists, then the range, so each fault implies that the
// earlier checks passed: 2023-02-29 is NotExisting, 1582-10-14 is OutOfRange.
bool Digits(std::string_view text, int& value) {
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

IsoDateFault ReadIsoDate(std::string_view text, std::int64_t& days) {
  int year = 0, month = 0, day = 0;
  // The length is tested first, which keeps the indexing inside the text; with at most four digits
  // the sum in Digits cannot overflow.
  const bool shaped = text.size() == 10 && text[4] == '-' && text[7] == '-' &&
                      Digits(text.substr(0, 4), year) && Digits(text.substr(5, 2), month) &&
                      Digits(text.substr(8, 2), day);
  if (!shaped) return IsoDateFault::NotShaped;
  if (!IsExistingDate(year, month, day)) return IsoDateFault::NotExisting;
  const std::int64_t z = DaysFromCivil(year, month, day);
  if (!IsInRange(z)) return IsoDateFault::OutOfRange;
  days = z;
  return IsoDateFault::None;
}

}  // namespace mirt
