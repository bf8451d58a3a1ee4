// Lunar dates of single days, from the stored months of 1873..2100.
#include "engine/astro/lunar_calendar.h"

#include "engine/astro/lunar_month_table.h"

namespace mirt {

LunarDate LunarDateOfDay(std::int64_t day) {
  LunarDate out{};
  TableLunarDate(day, &out);
  return out;
}

}  // namespace mirt
