// A date written "YYYY-MM-DD": four, two and two ASCII digits, a date that exists and lies
// in the calendar's range (1582-10-15..9999-12-31).
#ifndef MIRT_ENGINE_BASE_ISO_DATE_H
#define MIRT_ENGINE_BASE_ISO_DATE_H

#include <cstdint>
#include <string_view>

namespace mirt {

enum class IsoDateFault { None, NotShaped, NotExisting, OutOfRange };

// The date's day count in `days` when the fault is None; `days` untouched otherwise.
IsoDateFault ReadIsoDate(std::string_view text, std::int64_t& days);

}  // namespace mirt

#endif
