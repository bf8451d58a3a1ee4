// The kinds of holiday a lookup reports: by the table's records or by the law.
#ifndef MIRT_HOLIDAYS_HOLIDAY_KIND_H
#define MIRT_HOLIDAYS_HOLIDAY_KIND_H

namespace mirt {

enum HolidayKind {
  HOLIDAY_NONE = 0,
  HOLIDAY_FIXED = 1,
  HOLIDAY_VERNAL = 2,
  HOLIDAY_AUTUMNAL = 3,
  HOLIDAY_SUBSTITUTE = 4
};

}  // namespace mirt

#endif
