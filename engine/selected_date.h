// The process's selected date, kept as a day count, and the day the engine takes as today.
#ifndef MIRT_ENGINE_SELECTED_DATE_H
#define MIRT_ENGINE_SELECTED_DATE_H

#include <cstdint>

namespace mirt {

struct SelectedDateState {
  std::int64_t selected;
  std::int64_t today;
};

SelectedDateState& EngineSelection();

// Makes the day count the selected date when it lies within the range.
bool SelectSerial(std::int64_t serial);

// The selected date moved by whole months, the day cut to the target month's length.
std::int64_t SerialMonthsAway(std::int64_t serial, int months);

}  // namespace mirt

#endif
