// Day blocks over the line reader, with one line of look-ahead.
#include "schedule/day_blocks.h"

namespace mirt {

bool DayBlockReader::NextLine(std::string_view& line) {
  if (hasPending_) {
    hasPending_ = false;
    line = pending_;
    return true;
  }
  return lines_.ReadListLine(line);
}

bool DayBlockReader::NextBlock() {
  std::string_view line;
  while (NextLine(line)) {
    DayLine day = ReadDayLine(line);
    if (day.isDayLine) {
      block_ = day;
      return true;
    }
  }
  return false;
}

bool DayBlockReader::NextEntry(std::string_view& line) {
  if (hasPending_) return false;  // the next day line is waiting
  if (!lines_.ReadListLine(line)) return false;
  if (ReadDayLine(line).isDayLine) {
    pending_ = line;
    hasPending_ = true;
    return false;
  }
  return true;
}

}  // namespace mirt
